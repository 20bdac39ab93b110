#include "game/abilities/AbilityDamage.h"
#include "game/abilities/Aim.h"
#include "game/abilities/tv_man/TvManLightHandler.h"
#include "game/common/PeriodicTimer.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/input/InputHandler.h"

namespace flushpoint {

/// Burns the enemies in front while the hero blocks. Once the gauge is spent he cannot block until it is full again.
class TvManLightCombatHandler : public LightGaugeSource {
public:
    static void Describe(Type<TvManLightCombatHandler>& type) {
        type.Field("_lightHandler", &TvManLightCombatHandler::_lightHandler);
        type.Field("_timeBetweenDamage", &TvManLightCombatHandler::_timeBetweenDamage).Above(0);
        type.Field("_damage", &TvManLightCombatHandler::_damage);
        type.Field("_damageScaleFactor", &TvManLightCombatHandler::_damageScaleFactor);
        type.Field("_lightTime", &TvManLightCombatHandler::_lightTime).Above(0);
        type.Field("_castScale", &TvManLightCombatHandler::_castScale);
        type.Field("_castOffset", &TvManLightCombatHandler::_castOffset);
        type.Field("_castLayer", &TvManLightCombatHandler::_castLayer);
    }

    float GetLightTime() const override { return _currentLightTime / _lightTime; }

private:
    void WhenStarted() override {
        _currentLightTime = _lightTime;
        _damage = UpgradedDamage(_damage, _damageScaleFactor);
        _combatHandler = GetWorld().Find<PlayerCombatHandler>();
        if (_combatHandler) _combatHandler->Self().Get<PlayerBehaviour>()->GetInputHandler().SetTvMan(*this);
    }

    // The gauge moves, either way, only with an enemy in the box.
    void EachPhysicsStep() override {
        if (!_combatHandler) return;
        if (!_combatHandler->IsDefending() && !_onRecover) return _lightHandler->TurnLight(false);
        const auto enemies = OwnersOf<EnemyCombatHandler>(
            GetPhysics().OverlapBox(Position() + Rotation() * _castOffset, _castScale / 2.0f, kNoRotation, _castLayer));
        const bool shining = !enemies.empty() && !Recharge() && Drain();
        _lightHandler->TurnLight(shining);
        if (!shining || !_timer.Tick(DeltaTime(), _timeBetweenDamage)) return;
        for (const Ref<EnemyCombatHandler>& enemy : enemies) enemy->GetHealthHandler().ApplyDamage(_damage, *this);
    }

    /// Gives whether the recharge is still going on.
    bool Recharge() {
        if (!_onRecover) return false;
        _onRecover = _currentLightTime < _lightTime;
        _combatHandler->SetCanDefend(!_onRecover);
        if (_onRecover) _currentLightTime += DeltaTime();
        return _onRecover;
    }

    /// Gives whether there was anything left to burn.
    bool Drain() {
        _onRecover = _currentLightTime <= 0;
        if (_onRecover) {
            _timer = {};
        } else {
            _currentLightTime -= DeltaTime();
        }
        return !_onRecover;
    }

    Ref<TvManLightHandler> _lightHandler;
    float _timeBetweenDamage = 0;
    int _damage = 0;
    float _damageScaleFactor = 0;
    float _lightTime = 0;
    /// The box's full size. Its offset turns with the hero, but the box itself does not.
    Vec3 _castScale{0};
    Vec3 _castOffset{0};
    LayerMask _castLayer;
    Ref<PlayerCombatHandler> _combatHandler;
    PeriodicTimer _timer;
    float _currentLightTime = 0;
    bool _onRecover = false;
};

REGISTER_COMPONENT(TvManLightCombatHandler);

}  // namespace flushpoint
