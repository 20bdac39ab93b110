/*
 * Gives content one method for each side's launcher. Both go through Shoot, which plays the launch
 * sound and then hands the launcher to the base's ShootFrom.
 */
#include "game/abilities/speaker_titan/MissleSalvo.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// A salvo from a launcher on each side.
class SpeakerTitan2MissleStrike : public MissleSalvo {
public:
    static void Describe(Type<SpeakerTitan2MissleStrike>& type) {
        type.Inherit<MissleSalvo>();
        type.Field("_spawnPositionLeft", &SpeakerTitan2MissleStrike::_spawnPositionLeft);
        type.Field("_spawnPositionRight", &SpeakerTitan2MissleStrike::_spawnPositionRight);
        type.Method("ShootLeft", &SpeakerTitan2MissleStrike::ShootLeft);
        type.Method("ShootRight", &SpeakerTitan2MissleStrike::ShootRight);
        type.Field("_launchSound", &SpeakerTitan2MissleStrike::_launchSound);
    }

private:
    // Takes no argument, so content picks the side by the name of the method it calls.
    void ShootLeft() { Shoot(*_spawnPositionLeft); }
    void ShootRight() { Shoot(*_spawnPositionRight); }

    // The sound belongs to the call, so a left and a right shot in the same frame ask for it
    // twice.
    void Shoot(const Object& launcher) {
        SoundService::PlaySound(_launchSound);
        ShootFrom(launcher);
    }

    // Both launchers must be set, as they are dereferenced without a check.
    Ref<Object> _spawnPositionLeft;
    Ref<Object> _spawnPositionRight;
    SoundName _launchSound = "rocket_start";
};

REGISTER_COMPONENT(SpeakerTitan2MissleStrike);

}  // namespace flushpoint
