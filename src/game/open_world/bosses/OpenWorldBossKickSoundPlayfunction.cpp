/*
 * Plays the sound named in `_clipName` when `PlayKickSound` is called through its registered name.
 * It holds no link to the boss, so the caller alone sets the moment.
 */
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a boss's kick clip play its thud.
class OpenWorldBossKickSoundPlayfunction : public Component {
public:
    static void Describe(Type<OpenWorldBossKickSoundPlayfunction>& type) {
        type.Field("_clipName", &OpenWorldBossKickSoundPlayfunction::_clipName);
        type.Method("PlayKickSound", &OpenWorldBossKickSoundPlayfunction::PlayKickSound);
    }

    void PlayKickSound() { SoundService::PlaySound(_clipName); }

private:
    SoundName _clipName;
};

REGISTER_COMPONENT(OpenWorldBossKickSoundPlayfunction);

}  // namespace flushpoint
