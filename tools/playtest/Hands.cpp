#include "playtest/Hands.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"

namespace flushpoint {

namespace {

using Kind = InputEvent::Kind;

// Leaves the low ids to taps and to those who number their own fingers.
constexpr int kFirstGripFinger = 4;

bool IsNamed(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (Ref<Object> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (IsNamed(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

}  // namespace

std::optional<std::pair<Ref<Control>, Vec2>> Hands::Reach(std::string_view path) const {
    for (Control* control : _world.FindAll<Control>()) {
        if (!IsNamed(control->Self(), path)) continue;
        if (const auto pixel = _world.GetInterface().ReachablePoint(*control)) return {{control, *pixel}};
    }
    return std::nullopt;
}

int Hands::FreeFinger(int lowest) const {
    const auto isLifting = [&lowest](const Touch& touch) {
        return touch.fingerId == lowest && touch.phase != TouchPhase::Ended;
    };
    while (_fingers.contains(lowest) || std::ranges::any_of(_world.GetInput().Touches(), isLifting)) ++lowest;
    return lowest;
}

bool Hands::Tap(std::string_view path) {
    const auto found = Reach(path);
    if (found) TapAt(found->second);
    return found.has_value();
}

bool Hands::Tap(const Control& control) {
    const std::optional<Vec2> pixel = _world.GetInterface().ReachablePoint(control);
    if (pixel) TapAt(*pixel);
    return pixel.has_value();
}

void Hands::TapAt(Vec2 pixel) { Down(_tappingFingers.emplace_back(FreeFinger(0)), pixel); }

bool Hands::Hold(std::string_view path, bool held) {
    const auto found = Reach(path);
    if (const auto grip = _grips.find(path); grip != _grips.end()) {
        if (held && found && found->first == grip->second.control) return true;
        Lift(grip->second.finger);
        _grips.erase(grip);
    }
    if (held && found) {
        const int finger = FreeFinger(kFirstGripFinger);
        _grips.emplace(path, Grip{finger, found->first});
        Down(finger, found->second);
    }
    return found.has_value();
}

void Hands::HoldKey(const std::string& key, bool held) {
    const bool changed = held ? _keys.insert(key).second : _keys.erase(key) > 0;
    if (changed) _world.GetInput().Push({.kind = held ? Kind::KeyDown : Kind::KeyUp, .text = key});
}

void Hands::PressKey(const std::string& key) {
    HoldKey(key, false);
    HoldKey(key, true);
    _tappedKeys.push_back(key);
}

void Hands::Down(int finger, Vec2 pixel) {
    _fingers[finger] = pixel;
    _world.GetInput().Push({Kind::Down, finger, pixel});
}

void Hands::Move(int finger, Vec2 pixel) {
    if (_fingers.contains(finger)) _fingers[finger] = pixel;
    _world.GetInput().Push({Kind::Move, finger, pixel});
}

void Hands::Up(int finger, Vec2 pixel) {
    _fingers.erase(finger);
    _world.GetInput().Push({Kind::Up, finger, pixel});
}

void Hands::Lift(int finger) {
    if (_fingers.contains(finger)) Up(finger, _fingers[finger]);
}

void Hands::Type(const std::string& text) { _world.GetInput().Push({.kind = Kind::Text, .text = text}); }

void Hands::Scroll(Vec2 pixel, float notches) {
    _world.GetInput().Push({.kind = Kind::Wheel, .position = pixel, .amount = notches});
}

void Hands::ReleaseAll() {
    FinishTaps();
    _grips.clear();
    while (!_fingers.empty()) Lift(_fingers.begin()->first);
    while (!_keys.empty()) HoldKey(std::string(*_keys.begin()), false);
}

void Hands::FinishTaps() {
    for (const int finger : std::exchange(_tappingFingers, {})) Lift(finger);
    for (const std::string& key : std::exchange(_tappedKeys, {})) HoldKey(key, false);
}

}  // namespace flushpoint
