#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/level/enemies/EnemyCombatHandler.h"

namespace flushpoint {

/// Tells an enemy's animator when it walks, strikes and dies.
class EnemyAnimatorHandler : public Component {
public:
    static void Describe(Type<EnemyAnimatorHandler>& type) {
        type.Field("_animator", &EnemyAnimatorHandler::_animator);
        type.Field("_combatHandler", &EnemyAnimatorHandler::_combatHandler).Optional();
        type.Field("_healthHandler", &EnemyAnimatorHandler::_healthHandler);
        type.Field("_hasWalkAnimation", &EnemyAnimatorHandler::_hasWalkAnimation);
        type.Field("_agent", &EnemyAnimatorHandler::_agent);
        type.Parameter("_deathTrigger", &EnemyAnimatorHandler::_deathTrigger, &EnemyAnimatorHandler::_animator);
        type.Parameter("_attackTrigger", &EnemyAnimatorHandler::_attackTrigger, &EnemyAnimatorHandler::_animator);
        type.Parameter("_walkBool", &EnemyAnimatorHandler::_walkBool, &EnemyAnimatorHandler::_animator,
                       &EnemyAnimatorHandler::_hasWalkAnimation);
    }

private:
    void WhenStarted() override {
        _healthHandler->OnDeath.Attach(this, [this] { _animator->SetTrigger(_deathTrigger); });
        if (_combatHandler) _combatHandler->OnAttack.Attach(this, [this] { _animator->SetTrigger(_attackTrigger); });
    }

    void EachFrame() override {
        // The dead do not walk, and a boss's model goes at the end of its death while the boss stays.
        if (_hasWalkAnimation && !_healthHandler->IsDead()) _animator->SetBool(_walkBool, !_agent->IsStopped());
    }

    Ref<Animator> _animator;
    std::string _deathTrigger = "Death";
    std::string _attackTrigger = "Attack";
    std::string _walkBool = "Walk";
    /// Bosses, whose attacks have animators of their own, go without one.
    Ref<EnemyCombatHandler> _combatHandler;
    Ref<HealthHandler> _healthHandler;
    bool _hasWalkAnimation = false;
    Ref<NavMeshAgent> _agent;
};

REGISTER_COMPONENT(EnemyAnimatorHandler);

}  // namespace flushpoint
