/*
 * Makes random moves through the hands, at random intervals of up to a quarter of a second. A drag
 * runs beside them: _drag holds its place from the Down to the Up, and it moves every frame, even
 * when no new move is due.
 */
#include "playtest/Monkey.h"

#include "engine/ui/Interface.h"

namespace flushpoint {

namespace {

// No tap gets this far up the ids.
constexpr int kDragFinger = 3;

}  // namespace

void Monkey::Act() {
    if (_drag) Drag();
    if (_world.GetTime().real < _nextMove) return;
    _nextMove = _world.GetTime().real + _random.Range(0.0f, 0.25f);

    const int roll = _random.Range(0, 100);
    if (roll < 45) {
        _hands.TapAt(PickPixel());
    } else if (roll < 60) {
        // Only one drag runs at a time; this roll does nothing during another.
        if (!_drag) _hands.Down(kDragFinger, _drag.emplace(PickPixel()));
    } else if (roll < 80) {
        const std::string key = PickKey();
        _hands.HoldKey(key, _random.Value() < 0.5f);
    } else if (roll < 92) {
        _hands.PressKey(PickKey());
    } else if (roll < 97) {
        const Vec2 pixel = PickPixel();
        _hands.Scroll(pixel, _random.Range(-5.0f, 5.0f));
    } else {
        _hands.Type(_random.Pick<std::string>({"a", "42", " ", "жук", "<b>", "\xff\xc3"}));
    }
}

void Monkey::Drag() {
    *_drag += Vec2(_random.InCube()) * 40.0f;
    _hands.Move(kDragFinger, *_drag);
    // Only a draw of 0.05 or less ends the drag, so it usually lasts many frames.
    if (_random.Value() > 0.05f) return;
    _hands.Up(kDragFinger, *_drag);
    _drag.reset();
}

Vec2 Monkey::PickPixel() {
    const std::vector<Control*> controls = _world.FindAll<Control>();
    // The empty check comes first because Pick needs something to choose from.
    if (controls.empty() || _random.Value() < 0.25f) return AnyPixel();
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (const auto pixel = _world.GetInterface().ReachablePoint(*_random.Pick(controls))) return *pixel;
    }
    return AnyPixel();
}

// Maps -1 to 0 and 1 to the full size: on a screen 1280 wide, 0.5 becomes 0.75 * 1280 = 960.
Vec2 Monkey::AnyPixel() { return (Vec2(_random.InCube()) * 0.5f + 0.5f) * _world.GetDisplay().size; }

// A key that several controls share is listed once for each, and so is picked more often.
std::string Monkey::PickKey() {
    std::vector<std::string> keys{"W", "A", "S", "D", "Space", "Escape", "Return", "Backspace"};
    for (const Control* control : _world.FindAll<Control>()) {
        keys.insert(keys.end(), control->Keys().begin(), control->Keys().end());
    }
    return _random.Pick(keys);
}

}  // namespace flushpoint
