#pragma once

struct SDL_Window;
union SDL_Event;

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Screen.h"

namespace flushpoint {

/// Reads "1280x720".
std::optional<Vec2> ParseWindowSize(const std::string& text);

/// The game's window with its OpenGL context, and the devices that feed its input.
class Window {
public:
    enum class Visibility { Shown, Offscreen };

    /// Having no display or no OpenGL is a fault, whose text is a sentence for the player.
    Window(Vec2 size, Visibility visibility);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Screen& GetScreen() { return *_screen; }
    /// Plays the world in real time until the window is closed, the process is told to end, or, when given, so many
    /// seconds have passed.
    void Run(World& world, std::optional<double> seconds = std::nullopt);

    /// Lets SIGTERM and SIGINT end the game at any moment: `Run` stops at its next frame, and a process that is
    /// still busy a moment later, in a load say, ends as it stands, which loses nothing, since every frame's progress
    /// is already on disk. A second signal ends it at once. A shown window catches them from its start.
    static void StopOnSignals();
    /// Whether one of those signals has come.
    static bool StopAsked();

private:
    struct Sizes {
        glm::ivec2 pixels{1};
        glm::ivec2 points{1};
    };

    /// The window's real size, in pixels to draw and in the points that mouse positions count in.
    Sizes MeasureSizes() const;
    /// Gives false when it is time to stop.
    bool HandleEvents(World& world);
    void HandlePointer(const SDL_Event& event, World& world);
    void HandleKey(const SDL_Event& event, World& world);
    /// The lowest finger id that is free, or the one this device already has.
    int FingerFor(std::int64_t device);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<Screen> _screen;
    std::map<std::int64_t, int> _fingers;
    Sizes _sizes;
    bool _measured = false;
};

}  // namespace flushpoint
