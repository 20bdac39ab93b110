/*
 * A control that runs a list of actions from content on press, release and click, and on a click
 * also raises an event for code.
 */
#pragma once

#include "engine/ui/Control.h"

namespace flushpoint {

class Button : public Control {
public:
    static void Describe(Type<Button>& type);
    Button() { _reacts = true; }

    Event<> OnClick;

private:
    void WhenPressed(const PointerEvent&) override { _onPress.Run(); }
    void WhenReleased(const PointerEvent&) override { _onRelease.Run(); }
    void WhenClicked(const PointerEvent&) override;

    SoundName _sound;
    Actions _onClick;
    Actions _onPress;
    Actions _onRelease;
};

}  // namespace flushpoint
