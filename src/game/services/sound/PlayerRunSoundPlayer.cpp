/*
 * Turns a call from an animation clip into one random footstep through SoundService, with no timer
 * of its own.
 */
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Footsteps, timed by the run clip.
class PlayerRunSoundPlayer : public Component {
public:
    static void Describe(Type<PlayerRunSoundPlayer>& type) {
        type.Field("_runSounds", &PlayerRunSoundPlayer::_runSounds);
        type.Method("PlayRunSound", &PlayerRunSoundPlayer::PlayRunSound);
    }

private:
    // Above the default volume of 1 that PlayAny would otherwise use.
    static constexpr float kVolume = 1.3f;

    void PlayRunSound() { SoundService::PlayAny(_runSounds, kVolume); }

    std::vector<SoundName> _runSounds;
};

REGISTER_COMPONENT(PlayerRunSoundPlayer);

}  // namespace flushpoint
