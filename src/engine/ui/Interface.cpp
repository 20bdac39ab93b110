/*
 * Turns input events into calls on controls. For each event but a hover the interface is laid out
 * afresh, the handlers find the control concerned in that layout, and Tell passes the step on with
 * the position in the control's own units. Presses are kept by finger and by key until they are
 * released, and a control counts those that hold it. Once the events are through, hover and held
 * keys are checked against the latest layout.
 */
#include "engine/ui/Interface.h"

#include <ranges>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace flushpoint {

namespace {

// A press that wanders less than this many pixels is still a click on a button in a scroll view.
constexpr float kDragThreshold = 8;

// The result points into the layout, so it lasts only until that is rebuilt or cleared.
const Placement* PlacementOf(const std::vector<Placement>& layout, const Object& object) {
    const auto found = std::ranges::find(layout, &object, &Placement::object);
    return found == layout.end() ? nullptr : &*found;
}

Ref<Control> ControlAbove(const Control& control) {
    const Ref<Object> parent = control.Self().Parent();
    return parent ? parent->GetInParent<Control>() : nullptr;
}

/// The topmost control or blocking image at the pixel.
const Placement* HitAt(const std::vector<Placement>& layout, Vec2 pixel) {
    for (auto each = layout.rbegin(); each != layout.rend(); ++each) {
        const bool solid = each->blocks && (each->control || (each->image && each->image->blocks));
        if (solid && each->Contains(pixel)) return &*each;
    }
    return nullptr;
}

// It must be live, have a place in the layout, and be interactable both there and by its own flag.
bool IsUsable(const std::vector<Placement>& layout, const Ref<Control>& control) {
    const Placement* placement = control && control->IsLive() ? PlacementOf(layout, control->Self()) : nullptr;
    return placement && placement->interactable && control->interactable;
}

// The hit may be a picture inside a button, so the search climbs to the control. If that is
// unusable, or a blocking image belongs to none, the answer is null: nothing beneath gets the
// pointer instead.
Ref<Control> ControlAt(const std::vector<Placement>& layout, Vec2 pixel) {
    const Placement* hit = HitAt(layout, pixel);
    const Ref<Control> control = hit ? hit->object->GetInParent<Control>() : nullptr;
    return IsUsable(layout, control) ? control : nullptr;
}

// Tries the middle, then four spots nearer the corners, as something may cover part of the box. In
// a box of 100 by 40 these lie 30 across and 12 up or down from the middle. A spot counts only on
// the screen and where a pointer would hit this very control.
std::optional<Vec2> Reach(const std::vector<Placement>& layout, const Control& control, Vec2 screen) {
    const Placement* placement = PlacementOf(layout, control.Self());
    if (!placement) return std::nullopt;
    for (const Vec2 spot : {Vec2(0), Vec2(0.3f, 0.3f), Vec2(-0.3f, 0.3f), Vec2(0.3f, -0.3f), Vec2(-0.3f, -0.3f)}) {
        const Vec2 pixel = placement->ToScreen(spot * placement->size);
        if (pixel == glm::clamp(pixel, Vec2(0), screen) && ControlAt(layout, pixel).Get() == &control) return pixel;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> Interface::ReachablePoint(const Control& control) const {
    return Reach(LayOut(_world, false), control, _world.GetDisplay().size);
}

// The object must have a parent; if that has no placement, the object stays at zero. Positions
// count from the anchor: in a parent of 200 by 100, an anchor at the top right corner is (100, 50)
// from the middle, so a pixel at (80, 40) there gives (-20, -10).
void Interface::MoveToPixel(Object& object, Vec2 pixel) const {
    object.SetLocalPosition(kZero);
    const std::vector<Placement> layout = LayOut(_world, false);
    const Placement* parent = PlacementOf(layout, *object.Parent());
    if (!parent) return;
    const Ref<Rect> rect = object.Get<Rect>();
    const Vec2 anchor = rect ? ((rect->anchor.min + rect->anchor.max) / 2.0f - 0.5f) * parent->size : Vec2(0);
    object.SetLocalPosition(Vec3(parent->ToLocal(pixel) - anchor, 0));
}

void Interface::Dispatch(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::Hover) {
            _mouse = event.position;
            continue;
        }
        // What the previous event set off may have moved or removed controls.
        _layout = LayOut(_world, false);
        Handle(event);
    }
    // A control still marked as hovered needs the refresh even without a mouse, or it would keep
    // the mark.
    if (_mouse || _hovered || !_keyPresses.empty()) {
        _layout = LayOut(_world, false);
        RefreshHover();
        RefreshHeldKeys();
    }
    _layout.clear();
}

void Interface::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (!IsUsable(_layout, _focus)) DropFocus();
    switch (event.kind) {
        case Kind::Down: return PointerDown(event.finger, event.position);
        case Kind::Move: return PointerMoved(event.finger, event.position);
        case Kind::Up: return PointerUp(event.finger, event.position, true);
        case Kind::Wheel: return Scroll(event.position, event.amount);
        case Kind::KeyDown: return KeyDown(event.text);
        case Kind::KeyUp: return KeyUp(event.text);
        case Kind::Text:
            if (_focus) Guard(*_focus, [&] { _focus->WhenTextTyped(event.text); });
            return;
        // Everything held is let go without a click, though drags still get their end. Each ending
        // takes its entry out of the map, which is what ends these loops.
        case Kind::FocusLost:
            while (!_presses.empty()) PointerUp(_presses.begin()->first, _presses.begin()->second.last, false);
            while (!_keyPresses.empty()) KeyUp(std::string(_keyPresses.begin()->first));
            _mouse.reset();
            return;
        case Kind::Hover: return;
    }
}

void Interface::Tell(const Ref<Control>& control, void (Control::*step)(const PointerEvent&), int finger, Vec2 pixel,
                     Vec2 delta) {
    if (!control) return;
    PointerEvent event{finger, pixel, delta};
    // Without a placement the local values stay zero, but the step is still told, so a control
    // that has left the layout gets its release.
    if (const Placement* placement = PlacementOf(_layout, control->Self())) {
        event.local = placement->ToLocal(pixel);
        event.localDelta = event.local - placement->ToLocal(pixel - delta);
    }
    Guard(*control, [&] { (*control.*step)(event); });
}

void Interface::BeginPress(const Ref<Control>& control, int finger, Vec2 pixel) {
    if (!control) return;
    // Counted before the telling, so the handler already sees itself pressed. Two fingers and a
    // key may hold one control, which stays pressed until the last lets go.
    ++control->_presses;
    Tell(control, &Control::WhenPressed, finger, pixel);
}

void Interface::EndPress(const Ref<Control>& control, int finger, Vec2 pixel) {
    if (!control) return;
    --control->_presses;
    Tell(control, &Control::WhenReleased, finger, pixel);
}

void Interface::PointerDown(int finger, Vec2 pixel) {
    if (_presses.contains(finger)) return;
    _focus = ControlAt(_layout, pixel);
    // A press on empty ground is kept too, with a null control that the later steps pass over.
    _presses[finger] = {_focus, pixel, pixel};
    BeginPress(_presses[finger].control, finger, pixel);
}

void Interface::PointerMoved(int finger, Vec2 pixel) {
    const auto found = _presses.find(finger);
    if (found == _presses.end()) return;
    Press& press = found->second;
    const Vec2 delta = pixel - std::exchange(press.last, pixel);
    if (!press.dragging) {
        // The drag goes to the nearest control upwards that takes drags. If that is the pressed
        // one, it begins at the first move; otherwise only 8 pixels from the start, so 5 across
        // and 5 up (about 7.1) is still a click. Then the first control is released without a
        // click and the taker holds the press from there on.
        Ref<Control> taker = press.control;
        while (taker && !taker->TakesDrags()) taker = ControlAbove(*taker);
        if (!IsUsable(_layout, taker)) return;
        if (taker != press.control) {
            if (glm::distance(pixel, press.start) < kDragThreshold) return;
            EndPress(std::exchange(press.control, taker), finger, pixel);
            BeginPress(taker, finger, pixel);
        }
        press.dragging = true;
        Tell(taker, &Control::WhenDragBegan, finger, pixel, delta);
    }
    if (IsUsable(_layout, press.control)) Tell(press.control, &Control::WhenDragged, finger, pixel, delta);
}

void Interface::PointerUp(int finger, Vec2 pixel, bool mayClick) {
    const auto released = _presses.extract(finger);
    if (!released) return;
    const Press& press = released.mapped();
    // Decided before the release is told, since its handler may change what is usable.
    const bool clicks = mayClick && ControlAt(_layout, pixel) == press.control;
    EndPress(press.control, finger, pixel);
    if (clicks) Tell(press.control, &Control::WhenClicked, finger, pixel);
    if (press.dragging) Tell(press.control, &Control::WhenDragEnded, finger, pixel);
}

void Interface::KeyDown(const std::string& key) {
    bool typed = false;
    if (const Ref<Control> focus = _focus) Guard(*focus, [&] { typed = focus->WhenKeyTyped(key); });
    if (typed || _keyPresses.contains(key)) return;

    // The entry stays even if no control answers, so a repeat of the held key cannot press one
    // that turns up later.
    Press& press = _keyPresses[key];
    for (auto each = _layout.rbegin(); each != _layout.rend(); ++each) {
        if (!each->control || std::ranges::count(each->control->_keys, key) == 0) continue;
        const std::optional<Vec2> pixel = Reach(_layout, *each->control, _world.GetDisplay().size);
        if (!pixel) continue;
        press = {each->control, *pixel, *pixel};
        BeginPress(press.control, PointerEvent::kKeyboard, *pixel);
        return Tell(press.control, &Control::WhenClicked, PointerEvent::kKeyboard, *pixel);
    }
}

void Interface::KeyUp(const std::string& key) {
    if (const auto press = _keyPresses.extract(key))
        EndPress(press.mapped().control, PointerEvent::kKeyboard, press.mapped().last);
}

// A key holds a control only while a finger could.
void Interface::RefreshHeldKeys() {
    for (auto& [key, press] : _keyPresses) {
        if (!press.control || Reach(_layout, *press.control, _world.GetDisplay().size)) continue;
        // The key keeps its entry with a null control, so letting it go later releases nothing
        // twice.
        EndPress(std::exchange(press.control, nullptr), PointerEvent::kKeyboard, press.last);
    }
}

void Interface::RefreshHover() {
    if (_hovered) _hovered->_hovered = false;
    _hovered = _mouse ? ControlAt(_layout, *_mouse) : nullptr;
    if (_hovered) _hovered->_hovered = true;
}

void Interface::Scroll(Vec2 pixel, float notches) {
    // Starts from the hit itself, not from a usable control, so that a disabled button still lets
    // the wheel through to the view around it.
    const Placement* hit = HitAt(_layout, pixel);
    for (Ref<Control> control = hit ? hit->object->GetInParent<Control>() : nullptr; control;
         control = ControlAbove(*control)) {
        bool used = false;
        if (IsUsable(_layout, control)) Guard(*control, [&] { used = control->WhenScrolled(notches); });
        if (used) return;
    }
}

}  // namespace flushpoint
