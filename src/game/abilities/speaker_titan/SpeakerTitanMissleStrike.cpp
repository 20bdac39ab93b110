/*
 * Gives content a Shoot method that launches from one fixed launcher object through the base's
 * ShootFrom.
 */
#include "game/abilities/speaker_titan/MissleSalvo.h"

namespace flushpoint {

/// A salvo from a single launcher.
class SpeakerTitanMissleStrike : public MissleSalvo {
public:
    static void Describe(Type<SpeakerTitanMissleStrike>& type) {
        type.Inherit<MissleSalvo>();
        type.Field("_spawnPosition", &SpeakerTitanMissleStrike::_spawnPosition);
        type.Method("Shoot", &SpeakerTitanMissleStrike::Shoot);
    }

private:
    void Shoot() { ShootFrom(*_spawnPosition); }

    // Must be set in content, since Shoot dereferences it without a check.
    Ref<Object> _spawnPosition;
};

REGISTER_COMPONENT(SpeakerTitanMissleStrike);

}  // namespace flushpoint
