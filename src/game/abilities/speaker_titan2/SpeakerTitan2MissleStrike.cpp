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
    }

private:
    void ShootLeft() { Shoot(*_spawnPositionLeft); }
    void ShootRight() { Shoot(*_spawnPositionRight); }

    void Shoot(const Object& launcher) {
        SoundService::PlaySound("rocket_start");
        ShootFrom(launcher);
    }

    Ref<Object> _spawnPositionLeft;
    Ref<Object> _spawnPositionRight;
};

REGISTER_COMPONENT(SpeakerTitan2MissleStrike);

}  // namespace flushpoint
