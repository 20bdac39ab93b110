#include "engine/animation/Animator.h"
#include "game/level/bosses/ter/TerCombatHandler.h"

namespace flushpoint {

/// Tells the gunner's animator when it reloads, kicks and dies.
class TerAnimatorHandler : public Component {
public:
    static void Describe(Type<TerAnimatorHandler>& type) {
        type.Field("_health", &TerAnimatorHandler::_health);
        type.Field("_animator", &TerAnimatorHandler::_animator);
        type.Field("_combatHandler", &TerAnimatorHandler::_combatHandler);
    }

private:
    void WhenStarted() override {
        ListenOnce(_health->OnDeath, [this] { _animator->SetTrigger("Death"); });
    }

    void EachFrame() override {
        // The death clip ends by flushing the model away, and the boss lies behind the win screen without one.
        if (_health->IsDead()) return;
        const bool reloading = _combatHandler->GetOnReload();
        _animator->SetBool("Reload", reloading);
        _animator->SetBool("Kick", _combatHandler->GetPlayerInKickRange() && !reloading);
    }

    Ref<HealthHandler> _health;
    Ref<Animator> _animator;
    Ref<TerCombatHandler> _combatHandler;
};

REGISTER_COMPONENT(TerAnimatorHandler);

}  // namespace flushpoint
