/*
 * Reads a stored sound flag at the start, applies it to the mixer and sets the toggle to match;
 * each later switch stores the new choice and then applies it.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Toggle.h"

namespace flushpoint {

/// Switches all sound, and remembers the choice.
class MusicToggle : public Component {
public:
    static void Describe(Type<MusicToggle>& type) {
        type.Field("_toggle", &MusicToggle::_toggle);
        type.Method("Switch", &MusicToggle::Switch);
    }

private:
    static constexpr float kSilentDecibels = -80;

    void WhenStarted() override {
        GetPreferences().SetDefault(_soundOnKey, 1);
        // Just 1 counts as on, so a stored 2 is read as off.
        const bool on = GetPreferences().GetInt(_soundOnKey) == 1;
        Apply(on);
        _toggle->SetOn(on);
    }

    void Switch(bool on) {
        GetPreferences().Set(_soundOnKey, on ? 1 : 0);
        Apply(on);
    }

    // On is 0 decibels, which means unchanged gain and not silence.
    void Apply(bool on) { GetWorld().GetAudio().SetMixerParameter(_mainVolumeKey, on ? 0 : kSilentDecibels); }

    Ref<Toggle> _toggle;
    std::string _soundOnKey = "SoundOn";
    std::string _mainVolumeKey = "MainVolume";
};

REGISTER_COMPONENT(MusicToggle);

}  // namespace flushpoint
