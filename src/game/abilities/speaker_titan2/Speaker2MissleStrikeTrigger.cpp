#include "game/abilities/speaker_titan/MissleStrikeTrigger.h"

namespace flushpoint {

/// The second speaker titan's salvo button.
class Speaker2MissleStrikeTrigger : public MissleStrikeTrigger {
public:
    static void Describe(Type<Speaker2MissleStrikeTrigger>& type) { type.Inherit<MissleStrikeTrigger>(); }
};

REGISTER_COMPONENT(Speaker2MissleStrikeTrigger);

}  // namespace flushpoint
