#include "playtest/Photographer.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

#include "playtest/Stopwatch.h"

namespace flushpoint {

Photographer::Photographer(std::string folder, Vec2 size, bool gizmos)
    : _folder(std::move(folder)), _window(size, Window::Visibility::Offscreen) {
    std::filesystem::create_directories(_folder);
    _window.GetScreen().showGizmos = gizmos;
}

void Photographer::Shoot(World& world) {
    Screen& screen = _window.GetScreen();
    const auto draw = [&] {
        _mostTriangles = std::max(_mostTriangles, screen.Draw(world));
        screen.Finish();
    };
    // The first drawing also builds the shaders, meshes and letters that are new since the last shot.
    draw();
    const Stopwatch stopwatch;
    draw();
    _drawMilliseconds += stopwatch.Milliseconds();

    std::ostringstream file;
    file << _folder << '/' << std::setfill('0') << std::setw(3) << _shots++ << ".png";
    screen.Save(file.str());
}

}  // namespace flushpoint
