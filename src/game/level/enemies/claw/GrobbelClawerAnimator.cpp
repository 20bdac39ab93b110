#include "engine/animation/Animator.h"
#include "game/level/enemies/claw/EnemyClawerCombatHandler.h"

namespace flushpoint {

/// Tells the animator how a claw's swing goes.
class GrobbelClawerAnimator : public Component {
public:
    static void Describe(Type<GrobbelClawerAnimator>& type) {
        type.Field("_combatHandler", &GrobbelClawerAnimator::_combatHandler);
        type.Field("_animator", &GrobbelClawerAnimator::_animator);
    }

private:
    void WhenStarted() override {
        Listen(_combatHandler->OnAttackStart, [this] { _animator->SetTrigger("Start"); });
        Listen(_combatHandler->OnAttackSucceed, [this] { _animator->SetTrigger("Succeed"); });
        Listen(_combatHandler->OnAttackFailed, [this] { _animator->SetTrigger("Ended"); });
        Listen(_combatHandler->OnAttackEnded, [this] { _animator->SetTrigger("Ended"); });
    }

    Ref<EnemyClawerCombatHandler> _combatHandler;
    Ref<Animator> _animator;
};

REGISTER_COMPONENT(GrobbelClawerAnimator);

}  // namespace flushpoint
