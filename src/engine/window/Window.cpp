#include "engine/window/Window.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <unistd.h>

#include <dlfcn.h>
#include <link.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace flushpoint {

namespace {

using Kind = InputEvent::Kind;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kMouse = INT64_MIN;
constexpr int kLargestSide = 8192;

/// The GL driver keeps what it allocates in its own globals and is unloaded when the window closes, after which the
/// leak checker of a sanitized build takes all of it for leaks. Keeping every library loaded until exit lets it see
/// that those blocks are still held.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name) {
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

/// How long the game may still take to end once asked, before it ends as it stands.
constexpr unsigned kSecondsToStop = 2;

volatile std::sig_atomic_t stopAsked = 0;

extern "C" void EndNow(int) { _exit(128 + SIGTERM); }

extern "C" void AskToStop(int) {
    if (stopAsked) EndNow(0);
    stopAsked = 1;
    alarm(kSecondsToStop);
}

}  // namespace

void Window::StopOnSignals() {
    struct sigaction ask {};
    ask.sa_handler = AskToStop;
    sigemptyset(&ask.sa_mask);
    sigaction(SIGTERM, &ask, nullptr);
    sigaction(SIGINT, &ask, nullptr);
    struct sigaction end {};
    end.sa_handler = EndNow;
    sigemptyset(&end.sa_mask);
    sigaction(SIGALRM, &end, nullptr);
}

bool Window::StopAsked() { return stopAsked != 0; }

std::optional<Vec2> ParseWindowSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char more = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &more) != 2) return std::nullopt;
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) return std::nullopt;
    return Vec2(width, height);
}

Window::Window(Vec2 size, Visibility visibility) {
    const auto require = [this](bool succeeded, const char* sentence) {
        if (succeeded) return;
        Log::Debug(SDL_GetError());
        Close();
        throw Fault(sentence);
    };
    if (visibility == Visibility::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        StopOnSignals();
    }
    // SDL's own turn the signals into a quit event, which nobody reads while a load holds the frame.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Left to itself, SDL falls back on drawing where nobody can see it.
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    const std::string driver = started ? SDL_GetCurrentVideoDriver() : "";
    require(started && (SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy")),
            "Flushpoint needs a display to open its window on, and found none.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Eight bits to each channel, so that the sky's gradient shows no bands.
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(part, 8);
    }
    _window = SDL_CreateWindow("Flushpoint", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Truncate(size.x),
                               Truncate(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    require(_context != nullptr, "Flushpoint needs OpenGL ES 3.0, which this display does not offer.");
    SDL_GL_SetSwapInterval(1);
    KeepLibrariesLoaded();
    _screen = std::make_unique<Screen>();
}

Window::~Window() { Close(); }

void Window::Close() {
    _screen.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::Run(World& world, std::optional<double> seconds) {
    Speakers speakers(world.GetContent());
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    const Clock::time_point end =
        seconds ? previous + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*seconds))
                : Clock::time_point::max();
    while (Clock::now() < end && HandleEvents(world)) {
        const Clock::time_point now = Clock::now();
        world.Advance(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        speakers.Follow(world.GetAudio());
        if (!(SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED)) {
            _screen->Draw(world);
            SDL_GL_SwapWindow(_window);
        }
        const int rate = world.GetDisplay().targetFrameRate;
        due = std::max(due + std::chrono::nanoseconds(rate > 0 ? 1'000'000'000 / rate : 0), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

Window::Sizes Window::MeasureSizes() const {
    Sizes sizes;
    SDL_GL_GetDrawableSize(_window, &sizes.pixels.x, &sizes.pixels.y);
    SDL_GetWindowSize(_window, &sizes.points.x, &sizes.points.y);
    // SDL gives the size it asked for, which is not always the size it got: with no window manager to honour a
    // switch to full screen, it reports the whole display while the window keeps its old size, and the picture
    // would be laid out for a screen it cannot fill. On X the server itself knows what the window really measures,
    // and there a pixel is a point.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    XWindowAttributes real;
    if (SDL_GetWindowWMInfo(_window, &system) && system.subsystem == SDL_SYSWM_X11 &&
        XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &real)) {
        sizes.pixels = sizes.points = {real.width, real.height};
    }
    sizes.pixels = glm::max(sizes.pixels, 1);
    sizes.points = glm::max(sizes.points, 1);
    return sizes;
}

bool Window::HandleEvents(World& world) {
    // The picture follows the window's real size on every frame, and at once after anything that changes it.
    const auto measure = [&] {
        _sizes = MeasureSizes();
        if (!_measured || Vec2(_sizes.pixels) != world.GetDisplay().size) {
            Log::Debug(Concat("the picture is ", _sizes.pixels.x, "x", _sizes.pixels.y));
        }
        _measured = true;
        world.GetDisplay().size = _sizes.pixels;
    };
    measure();
    if (StopAsked()) return false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT) measure();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            world.GetInput().Push({Kind::FocusLost});
            _fingers.clear();
        }
        HandlePointer(event, world);
        HandleKey(event, world);
    }
    return true;
}

int Window::FingerFor(std::int64_t device) {
    int free = 0;
    while (std::ranges::any_of(_fingers, [free](const auto& entry) { return entry.second == free; })) ++free;
    return _fingers.try_emplace(device, free).first->second;
}

void Window::HandlePointer(const SDL_Event& event, World& world) {
    Input& input = world.GetInput();
    const glm::ivec2 points = _sizes.points;
    const auto fromShare = [&world](Vec2 share) { return Vec2(share.x, 1 - share.y) * world.GetDisplay().size; };
    const auto fromMouse = [&](int x, int y) { return fromShare(Vec2(x, y) / Vec2(points)); };
    const auto touch = [&](Kind kind, std::int64_t device, Vec2 position) {
        if (kind != Kind::Down && !_fingers.contains(device)) return;
        input.Push({kind, FingerFor(device), position});
        if (kind == Kind::Up) _fingers.erase(device);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return touch(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, kMouse,
                         fromMouse(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            input.Push({Kind::Hover, 0, fromMouse(event.motion.x, event.motion.y)});
            return touch(Kind::Move, kMouse, fromMouse(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.Push(
                {Kind::Wheel, 0, fromMouse(event.wheel.mouseX, event.wheel.mouseY), "", event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return touch(event.type == SDL_FINGERDOWN ? Kind::Down
                         : event.type == SDL_FINGERUP ? Kind::Up
                                                      : Kind::Move,
                         event.tfinger.fingerId, fromShare({event.tfinger.x, event.tfinger.y}));
        default: return;
    }
}

void Window::HandleKey(const SDL_Event& event, World& world) {
    Input& input = world.GetInput();
    if (event.type == SDL_TEXTINPUT) return input.Push({.kind = Kind::Text, .text = event.text.text});
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;

    // Keys go by their place on the keyboard, so WASD is the same four keys in any layout.
    const SDL_Scancode key = event.key.keysym.scancode;
    const std::string name = key == SDL_SCANCODE_KP_ENTER ? "Return" : SDL_GetScancodeName(key);
    if (event.type == SDL_KEYUP) return input.Push({.kind = Kind::KeyUp, .text = name});
    if (event.key.repeat && key != SDL_SCANCODE_BACKSPACE) return;
    if (key == SDL_SCANCODE_F11) {
        const bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (key == SDL_SCANCODE_V && (event.key.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        input.Push({.kind = Kind::Text, .text = pasted.get()});
    } else {
        input.Push({.kind = Kind::KeyDown, .text = name});
    }
}

}  // namespace flushpoint
