/*
 * Mirrors the state of a survival boss into its animator. Fighting and attacking are read from the
 * boss and written every frame, so they need no events, while death is a single trigger fired from
 * the boss's own event.
 */
#include "engine/animation/Animator.h"
#include "game/level/bosses/SurvivalBoss.h"

namespace flushpoint {

/// Shows a survival boss arriving, attacking and dying.
class SurvivalBossAnimatorHandler : public Component {
public:
    static void Describe(Type<SurvivalBossAnimatorHandler>& type) {
        type.Field("_combatHandler", &SurvivalBossAnimatorHandler::_combatHandler);
        type.Field("_animator", &SurvivalBossAnimatorHandler::_animator);
        // Each parameter name is registered together with the animator it belongs to.
        type.Parameter("_deathTrigger", &SurvivalBossAnimatorHandler::_deathTrigger,
                       &SurvivalBossAnimatorHandler::_animator);
        type.Parameter("_fightingBool", &SurvivalBossAnimatorHandler::_fightingBool,
                       &SurvivalBossAnimatorHandler::_animator);
        type.Parameter("_attackingBool", &SurvivalBossAnimatorHandler::_attackingBool,
                       &SurvivalBossAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        // Listening once means that a repeated death event cannot set the trigger again.
        ListenOnce(_combatHandler->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
    }

    void EachFrame() override {
        // Follows the boss's attack flag, so it turns true when the fight opens and not when the
        // boss appears.
        _animator->SetBool(_fightingBool, _combatHandler->IsFighting());
        _animator->SetBool(_attackingBool, _combatHandler->IsAttacking());
    }

    Ref<SurvivalBoss> _combatHandler;
    Ref<Animator> _animator;
    std::string _deathTrigger = "Death";
    std::string _fightingBool = "Fighting";
    std::string _attackingBool = "Attacking";
};

REGISTER_COMPONENT(SurvivalBossAnimatorHandler);

}  // namespace flushpoint
