/*
 * Links a boss fight handler and an animator in both directions. The handler's OnAttack and
 * OnDeath events become triggers on the animator, while the two methods that Describe registers by
 * name write the attacking flag back through SetAttacking. The fight handler is used without a
 * null check as soon as WhenStarted runs, so it must be set by then.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// The katana boss's animator bridge: it plays the slash and the fall, and hears the slash mark itself running.
class GrobbelkatanaAnimatorHandler : public Component {
public:
    static void Describe(Type<GrobbelkatanaAnimatorHandler>& type) {
        using Self = GrobbelkatanaAnimatorHandler;
        type.Field("_bossFightHandler", &Self::_bossFightHandler);
        type.Field("_animator", &Self::_animator);
        type.Parameter("_deathTrigger", &Self::_deathTrigger, &Self::_animator);
        type.Parameter("_attackTrigger", &Self::_attackTrigger, &Self::_animator);
        // Both setters are private, so their registered names are what lets a caller outside the
        // class reach them.
        type.Method("SetAttackingTrue", &Self::SetAttackingTrue);
        type.Method("SetAttackingFalse", &Self::SetAttackingFalse);
    }

private:
    void WhenStarted() override {
        Listen(_bossFightHandler->OnAttack, &GrobbelkatanaAnimatorHandler::AttackHandler);
        Listen(_bossFightHandler->OnDeath, &GrobbelkatanaAnimatorHandler::DeathHandler);
    }

    void AttackHandler() { _animator->SetTrigger(_attackTrigger); }
    void DeathHandler() { _animator->SetTrigger(_deathTrigger); }
    void SetAttackingTrue() { _bossFightHandler->SetAttacking(true); }
    void SetAttackingFalse() { _bossFightHandler->SetAttacking(false); }

    Ref<BossFightHandler> _bossFightHandler;
    Ref<Animator> _animator;
    std::string _deathTrigger;
    std::string _attackTrigger;
};

REGISTER_COMPONENT(GrobbelkatanaAnimatorHandler);

}  // namespace flushpoint
