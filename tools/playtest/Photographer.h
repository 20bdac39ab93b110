#pragma once

#include <string>

#include "engine/window/Window.h"

namespace flushpoint {

/// Draws a world off screen with the real renderer and saves numbered pictures of it.
class Photographer {
public:
    Photographer(std::string folder, Vec2 size, bool gizmos);

    /// Saves FOLDER/000.png, then 001.png, and so on.
    void Shoot(World& world);

    double MeanDrawMilliseconds() const { return _shots > 0 ? _drawMilliseconds / _shots : 0; }
    int MostTriangles() const { return _mostTriangles; }

private:
    std::string _folder;
    Window _window;
    int _shots = 0;
    double _drawMilliseconds = 0;
    int _mostTriangles = 0;
};

}  // namespace flushpoint
