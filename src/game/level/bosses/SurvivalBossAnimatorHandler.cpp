#include "engine/animation/Animator.h"
#include "game/level/bosses/SurvivalBoss.h"

namespace flushpoint {

/// Shows a survival boss arriving, attacking and dying.
class SurvivalBossAnimatorHandler : public Component {
public:
    static void Describe(Type<SurvivalBossAnimatorHandler>& type) {
        type.Field("_combatHandler", &SurvivalBossAnimatorHandler::_combatHandler);
        type.Field("_animator", &SurvivalBossAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        ListenOnce(_combatHandler->OnDeath, [this] { _animator->SetTrigger("Death"); });
    }

    void EachFrame() override {
        _animator->SetBool("Fighting", _combatHandler->IsFighting());
        _animator->SetBool("Attacking", _combatHandler->IsAttacking());
    }

    Ref<SurvivalBoss> _combatHandler;
    Ref<Animator> _animator;
};

REGISTER_COMPONENT(SurvivalBossAnimatorHandler);

}  // namespace flushpoint
