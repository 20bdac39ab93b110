#include "game/level/enemies/claw/EnemyClawerCombatHandler.h"

namespace flushpoint {

/// Passes the moment of the claw's swing from the model to the enemy.
class ClawCheckAnimator : public Component {
public:
    static void Describe(Type<ClawCheckAnimator>& type) {
        type.Field("_combatHandler", &ClawCheckAnimator::_combatHandler);
        type.Method("CheckClaw", &ClawCheckAnimator::CheckClaw);
    }

private:
    void CheckClaw() { _combatHandler->CheckAttackClaw(); }

    Ref<EnemyClawerCombatHandler> _combatHandler;
};

REGISTER_COMPONENT(ClawCheckAnimator);

}  // namespace flushpoint
