#include "engine/animation/Animator.h"
#include "game/common/HealthHandler.h"
#include "game/common/PeriodicTimer.h"
#include "game/common/Targets.h"

namespace flushpoint {

/// The saw on the car's nose: it cuts whatever is in its box once a period, until the car dies.
class CarSawHandler : public Component {
public:
    static void Describe(Type<CarSawHandler>& type) {
        type.Field("_castBox", &CarSawHandler::_castBox);
        type.Field("_attackDelay", &CarSawHandler::_attackDelay).Above(0);
        type.Field("_damage", &CarSawHandler::_damage);
        type.Field("_targetLayer", &CarSawHandler::_targetLayer);
        type.Field("_animator", &CarSawHandler::_animator);
        type.Parameter("_deactivateTrigger", &CarSawHandler::_deactivateTrigger, &CarSawHandler::_animator);
        type.Field("_carHealth", &CarSawHandler::_carHealth);
    }

private:
    void WhenStarted() override { Listen(_carHealth->OnDeath, &CarSawHandler::DeathHandler); }

    void EachFrame() override {
        if (!_active) return;
        // A cut for every period of game time, so that the saw cuts as often in a second at any frame rate.
        for (int due = _attackTimer.Tick(DeltaTime(), _attackDelay); due > 0; --due)
            DamageAll(OverlapBoxOf(*_castBox, _targetLayer), _damage, *this);
    }

    void DeathHandler() {
        _animator->SetTrigger(_deactivateTrigger);
        _active = false;
        _carHealth->OnDeath.Detach(this, &CarSawHandler::DeathHandler);
    }

    Ref<BoxCollider> _castBox;
    float _attackDelay = 0;
    int _damage = 0;
    LayerMask _targetLayer;
    Ref<Animator> _animator;
    Ref<HealthHandler> _carHealth;
    std::string _deactivateTrigger = "Deactivate";
    bool _active = true;
    SteadyTimer _attackTimer;
};

REGISTER_COMPONENT(CarSawHandler);

}  // namespace flushpoint
