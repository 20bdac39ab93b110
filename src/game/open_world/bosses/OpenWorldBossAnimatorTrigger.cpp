/*
 * Forwards three calls, registered by name for the clip's events, to the `BossFightHandler`. The
 * clip should mark the attack as running, land the hit, and then clear the mark.
 */
#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// Receives the attack clip's events on a roadside boss's model.
class OpenWorldBossAnimatorTrigger : public Component {
public:
    static void Describe(Type<OpenWorldBossAnimatorTrigger>& type) {
        type.Field("_bossFightHandler", &OpenWorldBossAnimatorTrigger::_bossFightHandler);
        type.Method("SetAttackingTrue", &OpenWorldBossAnimatorTrigger::SetAttackingTrue);
        type.Method("SetAttackingFalse", &OpenWorldBossAnimatorTrigger::SetAttackingFalse);
        type.Method("TriggerAttack", &OpenWorldBossAnimatorTrigger::TriggerAttack);
    }

    void SetAttackingTrue() { _bossFightHandler->SetAttacking(true); }
    // The boss skips turning and timing while the mark is set, so an attack that never gets here
    // holds it still until death.
    void SetAttackingFalse() { _bossFightHandler->SetAttacking(false); }
    void TriggerAttack() { _bossFightHandler->TriggerAttack(); }

private:
    Ref<BossFightHandler> _bossFightHandler;
};

REGISTER_COMPONENT(OpenWorldBossAnimatorTrigger);

}  // namespace flushpoint
