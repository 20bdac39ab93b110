/*
 * Flips its state on a click and plays its sound then; SetOn called from elsewhere makes no sound.
 */
#include "engine/ui/Toggle.h"

#include "engine/audio/Audio.h"

namespace flushpoint {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
    type.Inherit<Control>();
    type.Field("isOn", &Toggle::_on);
    type.Field("mark", &Toggle::_mark);
    type.Field("sound", &Toggle::_sound).Optional();
    type.Field("onChanged", &Toggle::_onChanged);
}

void Toggle::SetOn(bool on) {
    if (on == _on) return;
    _on = on;
    _mark->SetActive(on);
    // Runs last, so an action that asks IsOn gets the new state.
    _onChanged.Run(on);
}

void Toggle::WhenClicked(const PointerEvent&) {
    if (!_sound.empty()) GetWorld().GetAudio().Play(_sound);
    SetOn(!_on);
}

}  // namespace flushpoint
