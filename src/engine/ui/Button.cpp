/*
 * Describes a button's fields to content and answers a click in a fixed order: the sound, if one
 * is named, then content's actions, then the event.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"

namespace flushpoint {

REGISTER_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Inherit<Control>();
    type.Field("sound", &Button::_sound).Optional();
    type.Field("onClick", &Button::_onClick);
    type.Field("onPress", &Button::_onPress);
    type.Field("onRelease", &Button::_onRelease);
}

void Button::WhenClicked(const PointerEvent&) {
    if (!_sound.empty()) GetWorld().GetAudio().Play(_sound);
    _onClick.Run();
    OnClick.Raise();
}

}  // namespace flushpoint
