#include "game/abilities/speaker_titan/MissleStrikeTrigger.h"

namespace flushpoint {

/// The first speaker titan's salvo button.
class SpeakerMissleStrikeTrigger : public MissleStrikeTrigger {
public:
    static void Describe(Type<SpeakerMissleStrikeTrigger>& type) { type.Inherit<MissleStrikeTrigger>(); }
};

REGISTER_COMPONENT(SpeakerMissleStrikeTrigger);

}  // namespace flushpoint
