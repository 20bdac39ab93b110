/*
 * Passes the saw boss's state on to its animator. The cooldown is polled from
 * `GrobbelSawCombatHandler` each frame, while death arrives once as an event from the health
 * handler. Nothing flows back, so the fight doesn't depend on this component.
 */
#include "engine/animation/Animator.h"
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"

namespace flushpoint {

/// Shows the saw boss resting, and dying.
class GrobbelSawAnimatorHandler : public Component {
public:
    static void Describe(Type<GrobbelSawAnimatorHandler>& type) {
        type.Field("_combatHandler", &GrobbelSawAnimatorHandler::_combatHandler);
        type.Field("_animator", &GrobbelSawAnimatorHandler::_animator);
        type.Field("_health", &GrobbelSawAnimatorHandler::_health);
        type.Parameter("_deathTrigger", &GrobbelSawAnimatorHandler::_deathTrigger,
                       &GrobbelSawAnimatorHandler::_animator);
        type.Parameter("_cooldownBool", &GrobbelSawAnimatorHandler::_cooldownBool,
                       &GrobbelSawAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        ListenOnce(_health->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
    }

    // The boss's cooldown flag starts out true, so the resting pose is also what shows before the
    // first attack.
    void EachFrame() override { _animator->SetBool(_cooldownBool, _combatHandler->GetOnCooldown()); }

    Ref<GrobbelSawCombatHandler> _combatHandler;
    Ref<Animator> _animator;
    std::string _deathTrigger = "Death";
    std::string _cooldownBool = "Cooldown";
    Ref<HealthHandler> _health;
};

REGISTER_COMPONENT(GrobbelSawAnimatorHandler);

}  // namespace flushpoint
