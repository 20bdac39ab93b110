#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip or a button play a sound.
class PlaySoundFunction : public Component {
public:
    static void Describe(Type<PlaySoundFunction>& type) {
        type.Field("_soundName", &PlaySoundFunction::_soundName);
        type.Method("Play", &PlaySoundFunction::Play);
    }

private:
    void Play() { SoundService::PlaySound(_soundName); }

    SoundName _soundName;
};

REGISTER_COMPONENT(PlaySoundFunction);

}  // namespace flushpoint
