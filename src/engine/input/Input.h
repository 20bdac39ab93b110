#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace flushpoint {

/// Something the player did. Positions are pixels from the bottom left; keys have names such as "W" and "Space".
struct InputEvent {
    enum class Kind { Down, Move, Up, Hover, Wheel, KeyDown, KeyUp, Text, FocusLost };

    Kind kind;
    /// The mouse is a finger like any other. Ids are small and are used again.
    int finger = 0;
    Vec2 position{0};
    /// The key's name, or the typed text.
    std::string text;
    /// Notches of the wheel, upward.
    float amount = 0;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId;
    Vec2 position;
    TouchPhase phase;
};

/// The player's fingers and keys. The window, or a bot, feeds it; it changes only at the start of a frame.
class Input {
public:
    void Push(InputEvent event) { _queue.push_back(std::move(event)); }
    /// Takes in what has been pushed and gives it back for the interface to act on.
    std::vector<InputEvent> BeginFrame();

    /// Oldest first. A touch that has ended is listed for that one frame.
    const std::vector<Touch>& Touches() const { return _touches; }
    bool IsKeyHeld(const std::string& key) const { return _held.contains(key); }
    /// Whether a named button went down in this frame. The only one is "Jump".
    bool WasButtonPressed(const std::string& button) const { return button == "Jump" && _pressed.contains("Space"); }

private:
    /// A press lasts at least one frame, however quick it was.
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);

    std::deque<InputEvent> _queue;
    std::vector<Touch> _touches;
    std::set<std::string> _held;
    std::set<std::string> _pressed;
};

}  // namespace flushpoint
