#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// Lets a roadside boss's attack clip mark itself running and land its blow.
class OpenWorldBossAnimatorTrigger : public Component {
public:
    static void Describe(Type<OpenWorldBossAnimatorTrigger>& type) {
        type.Field("_bossFightHandler", &OpenWorldBossAnimatorTrigger::_bossFightHandler);
        type.Method("SetAttackingTrue", &OpenWorldBossAnimatorTrigger::SetAttackingTrue);
        type.Method("SetAttackingFalse", &OpenWorldBossAnimatorTrigger::SetAttackingFalse);
        type.Method("TriggerAttack", &OpenWorldBossAnimatorTrigger::TriggerAttack);
    }

private:
    void SetAttackingTrue() { _bossFightHandler->SetAttacking(true); }
    void SetAttackingFalse() { _bossFightHandler->SetAttacking(false); }
    void TriggerAttack() { _bossFightHandler->TriggerAttack(); }

    Ref<BossFightHandler> _bossFightHandler;
};

REGISTER_COMPONENT(OpenWorldBossAnimatorTrigger);

}  // namespace flushpoint
