#pragma once

#include <memory>
#include <string>

#include "engine/core/World.h"

namespace flushpoint {

/// Draws the world into the current OpenGL ES 3.0 context. It only reads the world.
///
/// Whatever a scene can need is built at the first drawing after it loads, behind its loading screen: every program in
/// every state it is drawn in, for both qualities, with lamps and the sun or without; the meshes of all its shapes and
/// of the templates it may copy; the letters of its texts.
class Screen : public Tracked {
public:
    Screen();
    ~Screen() override;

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
