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
        type.Parameter("_deathTrigger", &TerAnimatorHandler::_deathTrigger, &TerAnimatorHandler::_animator);
        type.Parameter("_reloadBool", &TerAnimatorHandler::_reloadBool, &TerAnimatorHandler::_animator);
        type.Parameter("_kickBool", &TerAnimatorHandler::_kickBool, &TerAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        ListenOnce(_health->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
    }

    void EachFrame() override {
        // The death clip ends by flushing the model away, and the boss lies behind the win screen without one.
        if (_health->IsDead()) return;
        const bool reloading = _combatHandler->GetOnReload();
        _animator->SetBool(_reloadBool, reloading);
        _animator->SetBool(_kickBool, _combatHandler->GetPlayerInKickRange() && !reloading);
    }

    Ref<HealthHandler> _health;
    Ref<Animator> _animator;
    std::string _deathTrigger = "Death";
    std::string _reloadBool = "Reload";
    std::string _kickBool = "Kick";
    Ref<TerCombatHandler> _combatHandler;
};

REGISTER_COMPONENT(TerAnimatorHandler);

}  // namespace flushpoint
