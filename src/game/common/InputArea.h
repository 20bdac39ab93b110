/*
 * Turns the virtual pointer callbacks of a `Control` into public events, so that other components
 * can react to clicks, presses and drags without deriving from it. Each override raises its
 * matching event with the event it was given, and nothing is stored between calls.
 */
#pragma once

#include "engine/ui/Control.h"

namespace flushpoint {

/// A surface that passes its pointer events on.
class InputArea : public Control {
public:
    static void Describe(Type<InputArea>& type);

    Event<const PointerEvent&> OnClick;
    Event<const PointerEvent&> OnPressed;
    Event<const PointerEvent&> OnReleased;
    Event<const PointerEvent&> OnDragged;
    Event<const PointerEvent&> OnDraggedEnded;
    Event<const PointerEvent&> OnBeginnedDrag;

private:
    // Holds for every area, even one whose drag events have no listener.
    bool TakesDrags() const override { return true; }
    void WhenClicked(const PointerEvent& event) override { OnClick.Raise(event); }
    void WhenPressed(const PointerEvent& event) override { OnPressed.Raise(event); }
    void WhenReleased(const PointerEvent& event) override { OnReleased.Raise(event); }
    void WhenDragged(const PointerEvent& event) override { OnDragged.Raise(event); }
    void WhenDragEnded(const PointerEvent& event) override { OnDraggedEnded.Raise(event); }
    void WhenDragBegan(const PointerEvent& event) override { OnBeginnedDrag.Raise(event); }
};

}  // namespace flushpoint
