/*
 * Turns a queue of raw events into the touches and keys of one frame. BeginFrame first ages the
 * last frame's state, then applies queued events until one has to wait. That one and all behind it
 * stay for a later frame, which keeps their order.
 */
#include "engine/input/Input.h"

namespace flushpoint {

using Kind = InputEvent::Kind;

std::vector<InputEvent> Input::BeginFrame() {
    // Ended touches have had their frame. They must go before the queue is read, or a new press
    // with the same finger would keep waiting.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
    _pressed.clear();

    std::vector<InputEvent> events;
    for (; !_queue.empty() && !MustWait(_queue.front()); _queue.pop_front()) {
        Apply(events.emplace_back(std::move(_queue.front())));
    }
    return events;
}

// A down and an up pushed together give Began in one frame and Ended in the next. A down also
// waits while the finger's ended touch is still listed.
bool Input::MustWait(const InputEvent& event) const {
    if (event.kind == Kind::KeyUp) return _pressed.contains(event.text);
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::fingerId);
    if (touch == _touches.end()) return false;
    return (event.kind == Kind::Up && touch->phase == TouchPhase::Began) ||
           (event.kind == Kind::Down && touch->phase == TouchPhase::Ended);
}

void Input::Apply(const InputEvent& event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::fingerId);
    const bool isDown = touch != _touches.end();
    switch (event.kind) {
        case Kind::Down:
            if (!isDown) _touches.push_back({event.finger, event.position, TouchPhase::Began});
            break;
        case Kind::Move:
            if (!isDown || touch->position == event.position) break;
            touch->position = event.position;
            // A touch that began in this frame stays Began even if it moves, so its start is not
            // missed.
            if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            break;
        case Kind::Up:
            if (isDown) *touch = {event.finger, event.position, TouchPhase::Ended};
            break;
        case Kind::KeyDown:
            // A repeated key-down finds the key already held and does not count as a new press.
            if (_held.insert(event.text).second) _pressed.insert(event.text);
            break;
        case Kind::KeyUp: _held.erase(event.text); break;
        case Kind::FocusLost:
            // Releases may never arrive once the focus is gone, so everything is let go here.
            _held.clear();
            for (Touch& each : _touches) each.phase = TouchPhase::Ended;
            break;
        default: break;
    }
}

}  // namespace flushpoint
