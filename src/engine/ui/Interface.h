#pragma once

#include <map>
#include <optional>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace flushpoint {

/// Hands the player's pointers and keys to the controls. It needs no window.
class Interface {
public:
    explicit Interface(World& world) : _world(world) {}

    void Dispatch(const std::vector<InputEvent>& events);

    /// A pixel at which a finger would reach the control, unless it is hidden, switched off or covered.
    std::optional<Vec2> ReachablePoint(const Control& control) const;
    /// Moves an interface object so that its pivot lies on a pixel of the screen.
    void MoveToPixel(Object& object, Vec2 pixel) const;
    /// The control that was pressed last, which gets what is typed.
    Ref<Control> Focus() const { return _focus; }
    void DropFocus() { _focus = nullptr; }

private:
    struct Press {
        Ref<Control> control;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    void Handle(const InputEvent& event);
    void PointerDown(int finger, Vec2 pixel);
    void PointerMoved(int finger, Vec2 pixel);
    void PointerUp(int finger, Vec2 pixel, bool mayClick);
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void Scroll(Vec2 pixel, float notches);
    void RefreshHeldKeys();
    void RefreshHover();

    void Tell(const Ref<Control>& control, void (Control::*step)(const PointerEvent&), int finger, Vec2 pixel,
              Vec2 delta = Vec2(0));
    void BeginPress(const Ref<Control>& control, int finger, Vec2 pixel);
    void EndPress(const Ref<Control>& control, int finger, Vec2 pixel);

    World& _world;
    /// As of the event being handled.
    std::vector<Placement> _layout;
    std::map<int, Press> _presses;
    std::map<std::string, Press> _keyPresses;
    std::optional<Vec2> _mouse;
    Ref<Control> _hovered;
    Ref<Control> _focus;
};

}  // namespace flushpoint
