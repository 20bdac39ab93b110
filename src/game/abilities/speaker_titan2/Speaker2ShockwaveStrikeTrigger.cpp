#include "game/abilities/AbilityButton.h"

namespace flushpoint {

/// The shockwave's button. It has no canvas of its own to dock.
class Speaker2ShockwaveStrikeTrigger : public AbilityButton {
public:
    static void Describe(Type<Speaker2ShockwaveStrikeTrigger>& type) {
        type.Inherit<AbilityButton>();
        type.Parameter("_strikeTrigger", &Speaker2ShockwaveStrikeTrigger::_castParameter,
                       &Speaker2ShockwaveStrikeTrigger::_animator);
        type.Method("ShockWaveStrikeTrigger", &Speaker2ShockwaveStrikeTrigger::Press);
    }
};

REGISTER_COMPONENT(Speaker2ShockwaveStrikeTrigger);

}  // namespace flushpoint
