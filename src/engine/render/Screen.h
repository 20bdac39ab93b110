#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace flushpoint {

/// Draws the world into the current OpenGL ES 3.0 context. It only reads the world.
class Screen {
public:
    Screen();
    ~Screen();

    /// Gives the number of triangles in view.
    int Draw(World& world);
    /// Waits until the picture is complete.
    void Finish() const;
    /// Saves what was drawn last as a PNG file; failing to is a fault.
    void Save(const std::string& file) const;

    bool showGizmos = false;

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
};

}  // namespace flushpoint
