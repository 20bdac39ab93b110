/*
 * Turns requests to tap, hold, drag or press into events pushed to the world's input, while
 * _fingers and _keys remember what is down so that it can be let go. A path goes through Reach to
 * a pixel, and each finger press goes through Down. After BecomePerson the same calls meet further
 * gates: Noticed delays controls, Ready spaces touches apart and Slide moves fingers gradually.
 * FinishTaps has to run after each frame, or taps stay down and a person's fingers never reach
 * their goals.
 */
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

// The rest of the path may match an ancestor at any height, not just the parent: "Menu/Play" also
// fits a Play two levels below Menu. In "A/B/C", a B with no A above it does not end the search;
// the loop goes on upwards.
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
        const auto pixel = _world.GetInterface().ReachablePoint(*control);
        // Asking Noticed starts the reaction clock, so it comes after the test that the control
        // can be reached.
        if (pixel && Noticed(*control)) return {{control, *pixel}};
    }
    return std::nullopt;
}

// A lifted finger leaves _fingers at once, but its touch stays in the input until the queued Up
// takes effect. Checking both keeps a new press from reusing that id too early.
int Hands::FreeFinger(int lowest) const {
    const auto isLifting = [&lowest](const Touch& touch) {
        return touch.fingerId == lowest && touch.phase != TouchPhase::Ended;
    };
    while (_fingers.contains(lowest) || std::ranges::any_of(_world.GetInput().Touches(), isLifting)) ++lowest;
    return lowest;
}

void Hands::BecomePerson(std::uint64_t seed, double quickestReaction, double slowestReaction) {
    _person.emplace(Person{.random = Random(seed), .quickest = quickestReaction, .slowest = slowestReaction});
}

bool Hands::Noticed(Control& control) const {
    if (!_person) return true;
    const double now = _world.GetTime().real;
    auto [entry, isNew] = _person->sightings.try_emplace(&control);
    // A control made where a gone one was is seen for the first time.
    if (isNew || entry->second.control.Get() != &control) {
        entry->second = {.control = &control,
                         .first = now,
                         .reaction = _person->random.Range(static_cast<float>(_person->quickest),
                                                           static_cast<float>(_person->slowest))};
    }
    return now - entry->second.first >= entry->second.reaction;
}

// A control that goes out of reach and comes back costs a person a fresh reaction time.
void Hands::LookAgain() {
    if (!_person) return;
    std::erase_if(_person->sightings, [this](const auto& seen) {
        return !seen.second.control || !_world.GetInterface().ReachablePoint(*seen.second.control);
    });
}

bool Hands::Ready() {
    if (!_person) return true;
    const double now = _world.GetTime().real;
    // A negative lastTouch means no touch yet. After a touch at 10.0, a try at 10.1 is refused and
    // leaves lastTouch alone, so asking every frame does not put off the next touch.
    if (_person->lastTouch >= 0 && now - _person->lastTouch < kShortestTouchGap) return false;
    _person->lastTouch = now;
    return true;
}

bool Hands::Tap(std::string_view path) {
    const auto found = Reach(path);
    return found && TapAt(found->second);
}

bool Hands::Tap(const Control& control) {
    const std::optional<Vec2> pixel = _world.GetInterface().ReachablePoint(control);
    return pixel && TapAt(*pixel);
}

bool Hands::TapAt(Vec2 pixel) {
    const int finger = FreeFinger(0);
    if (!Down(finger, pixel)) return false;
    _tappingFingers.push_back(finger);
    return true;
}

bool Hands::Hold(std::string_view path, bool held) {
    const auto found = Reach(path);
    if (const auto grip = _grips.find(path); grip != _grips.end()) {
        // The grip stays only while the path still leads to the same control; otherwise the finger
        // lifts, and a replacement control gets a press of its own.
        if (held && found && found->first == grip->second.control) return true;
        Lift(grip->second.finger);
        _grips.erase(grip);
    }
    if (held && found) {
        const int finger = FreeFinger(kFirstGripFinger);
        if (Down(finger, found->second)) _grips.emplace(path, Grip{finger, found->first});
    }
    return found.has_value();
}

bool Hands::HoldKey(const std::string& key, bool held) {
    // Ready uses up the person's touch when it agrees, so it is asked last, and only for a key
    // that would really go down. Letting go is never refused.
    if (held && !_keys.contains(key) && !Ready()) return false;
    const bool changed = held ? _keys.insert(key).second : _keys.erase(key) > 0;
    if (changed) _world.GetInput().Push({.kind = held ? Kind::KeyDown : Kind::KeyUp, .text = key});
    return true;
}

bool Hands::PressKey(const std::string& key) {
    // A key already held would give no new KeyDown, so it is let go first.
    HoldKey(key, false);
    if (!HoldKey(key, true)) return false;
    _tappedKeys.push_back(key);
    return true;
}

bool Hands::Down(int finger, Vec2 pixel) {
    if (_person) {
        if (!Ready()) return false;
        Random& random = _person->random;
        const Vec2 error(random.Range(-kTouchErrorPixels, kTouchErrorPixels),
                         random.Range(-kTouchErrorPixels, kTouchErrorPixels));
        // Kept for the finger so that Move shifts its goals by the same error.
        pixel += _person->errors[finger] = error;
    }
    _fingers[finger] = pixel;
    _world.GetInput().Push({Kind::Down, finger, pixel});
    return true;
}

void Hands::Move(int finger, Vec2 pixel) {
    if (_person) {
        if (!_fingers.contains(finger)) return;
        // The finger slides there over the next frames.
        _person->goals[finger] = pixel + _person->errors[finger];
        return;
    }
    if (_fingers.contains(finger)) _fingers[finger] = pixel;
    _world.GetInput().Push({Kind::Move, finger, pixel});
}

void Hands::Up(int finger, Vec2 pixel) {
    if (_person) {
        if (!_fingers.contains(finger)) return;
        // It lifts where it has slid to.
        _person->goals.erase(finger);
        pixel = _fingers[finger];
    }
    _fingers.erase(finger);
    _world.GetInput().Push({Kind::Up, finger, pixel});
}

// Where the finger is already holds its error.
void Hands::Lift(int finger) {
    const auto held = _fingers.find(finger);
    if (held == _fingers.end()) return;
    _world.GetInput().Push({Kind::Up, finger, held->second});
    _fingers.erase(held);
    if (_person) _person->goals.erase(finger);
}

void Hands::Slide() {
    if (!_person) return;
    // On a screen 1080 high at 60 frames a second this is 1800 * 1.5 / 60 = 45 pixels, so a goal
    // 100 pixels away takes three frames: 45, 45 and 10.
    const float most = kFingerSpeed * _world.GetDisplay().size.y / 720 * _world.GetTime().delta;
    for (const auto& [finger, goal] : _person->goals) {
        const auto at = _fingers.find(finger);
        if (at == _fingers.end() || at->second == goal) continue;
        const Vec2 way = goal - at->second;
        const float length = glm::length(way);
        at->second = length <= most ? goal : at->second + way * (most / length);
        _world.GetInput().Push({Kind::Move, finger, at->second});
    }
}

void Hands::Type(const std::string& text) { _world.GetInput().Push({.kind = Kind::Text, .text = text}); }

void Hands::Scroll(Vec2 pixel, float notches) {
    _world.GetInput().Push({.kind = Kind::Wheel, .position = pixel, .amount = notches});
}

// Fingers of grips are in _fingers too, so clearing the grips first loses none of them. The key is
// copied because HoldKey erases the set's own string before it pushes the event.
void Hands::ReleaseAll() {
    FinishTaps();
    _grips.clear();
    while (!_fingers.empty()) Lift(_fingers.begin()->first);
    while (!_keys.empty()) HoldKey(std::string(*_keys.begin()), false);
}

void Hands::FinishTaps() {
    Slide();
    LookAgain();
    for (const int finger : std::exchange(_tappingFingers, {})) Lift(finger);
    for (const std::string& key : std::exchange(_tappedKeys, {})) HoldKey(key, false);
}

}  // namespace flushpoint
