/*
 * Forwards three named methods to the linked enemy: two mark the start and end of a swing, and the
 * third lands its strike.
 */
#include "game/level/enemies/EnemyCombatHandlerRenewed.h"

namespace flushpoint {

/// Passes the events of a swing's clip from the model to the enemy.
class EnemyCombatAnimatorTrigger : public Component {
public:
    static void Describe(Type<EnemyCombatAnimatorTrigger>& type) {
        type.Field("_combatHandler", &EnemyCombatAnimatorTrigger::_combatHandler);
        type.Method("SetAttackingTrue", &EnemyCombatAnimatorTrigger::SetAttackingTrue);
        type.Method("SetAttackingFalse", &EnemyCombatAnimatorTrigger::SetAttackingFalse);
        type.Method("Attack", &EnemyCombatAnimatorTrigger::Attack);
    }

private:
    void SetAttackingTrue() { _combatHandler->SetAttackingTrue(); }
    // The enemy's attack cooldown stands still in mid-swing, so without this event it would start
    // no further swing until its attack is cancelled.
    void SetAttackingFalse() { _combatHandler->SetAttackingFalse(); }
    void Attack() { _combatHandler->AttackTrigger(); }

    Ref<EnemyCombatHandlerRenewed> _combatHandler;
};

REGISTER_COMPONENT(EnemyCombatAnimatorTrigger);

}  // namespace flushpoint
