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
    }

private:
    void WhenStarted() override {
        ListenOnce(_health->OnDeath, [this] { _animator->SetTrigger("Death"); });
    }

    void EachFrame() override { _animator->SetBool("Cooldown", _combatHandler->GetOnCooldown()); }

    Ref<GrobbelSawCombatHandler> _combatHandler;
    Ref<Animator> _animator;
    Ref<HealthHandler> _health;
};

REGISTER_COMPONENT(GrobbelSawAnimatorHandler);

}  // namespace flushpoint
