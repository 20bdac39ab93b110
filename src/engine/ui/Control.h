#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

struct PointerEvent {
    /// The finger's id, or `kKeyboard` when a key works the control.
    static constexpr int kKeyboard = -1;

    int finger = 0;
    /// In pixels from the bottom left of the screen.
    Vec2 position{0};
    /// Pixels moved since the previous event.
    Vec2 delta{0};
    /// The same two in the control's own units, from the middle of its box.
    Vec2 local{0};
    Vec2 localDelta{0};
};

/// Takes the pointers that land on its box, and the key that content binds to it. A press always gets its release.
class Control : public Component {
public:
    static void Describe(Type<Control>& type);

    /// The first is the one to show.
    const std::vector<std::string>& Keys() const { return _keys; }
    bool IsHovered() const { return _hovered; }
    bool IsPressed() const { return _presses > 0; }

    bool interactable = true;

protected:
    /// Whether it grows under the mouse and dips when pressed.
    bool _reacts = false;

private:
    friend class Interface;
    friend class LayoutPass;

    virtual void WhenPressed(const PointerEvent&) {}
    virtual void WhenReleased(const PointerEvent&) {}
    /// Released over the control it was pressed on. A key clicks as it goes down.
    virtual void WhenClicked(const PointerEvent&) {}
    /// One that does not take drags hands them to the nearest control above it that does.
    virtual bool TakesDrags() const { return false; }
    virtual void WhenDragBegan(const PointerEvent&) {}
    virtual void WhenDragged(const PointerEvent&) {}
    virtual void WhenDragEnded(const PointerEvent&) {}
    /// Each of these two answers whether the control has used it.
    virtual bool WhenScrolled(float /*notches*/) { return false; }
    virtual bool WhenKeyTyped(const std::string& /*key*/) { return false; }
    virtual void WhenTextTyped(const std::string&) {}
    /// Its box has been worked out, and those of its children are about to be.
    virtual void WhenLaidOut(Vec2 /*size*/) {}
    virtual bool ClipsChildren() const { return false; }

    std::vector<std::string> _keys;
    bool _hovered = false;
    int _presses = 0;
};

}  // namespace flushpoint
