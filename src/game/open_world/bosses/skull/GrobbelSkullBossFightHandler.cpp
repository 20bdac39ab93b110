/*
 * Runs a loop of aiming, waiting and spitting for one boss. EachFrame turns toward the car and
 * ticks the timer; when the delay is up, Attack raises _attacking, which halts both, and stores
 * the target. SpitAttack and EndAttack are registered by name and called from outside: the first
 * drops the pool at the stored spot, the second lets the loop go on. EndAttack has to come, as
 * nothing else in this class clears _attacking.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/bosses/BossFightHandler.h"
#include "game/open_world/bosses/skull/GrobbelSkullPoisonArea.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

/// The roadside skull spits poison where the car stood when its attack began, and stands still until the clip is done.
class GrobbelSkullBossFightHandler : public BossFightHandler {
public:
    static void Describe(Type<GrobbelSkullBossFightHandler>& type) {
        using Self = GrobbelSkullBossFightHandler;
        type.Inherit<BossFightHandler>();
        type.Field("_poisonAreaPrefab", &Self::_poisonAreaPrefab);
        type.Field("_poisonLifeTime", &Self::_poisonLifeTime);
        type.Field("_poisonOffset", &Self::_poisonOffset);
        type.Field("_animator", &Self::_animator);
        type.Parameter("_attackTrigger", &Self::_attackTrigger, &Self::_animator);
        type.Parameter("_deathTrigger", &Self::_deathTrigger, &Self::_animator);
        type.Method("SpitAttack", &Self::SpitAttack);
        type.Method("EndAttack", &Self::EndAttack);
    }

private:
    void EachFrame() override {
        if (!_initialized || _isDead || _attacking) return;
        RotateToTarget(_car ? &_car->Self() : nullptr);
        if (_timer.Tick(DeltaTime(), _attackDelay)) Attack();
    }

    void Attack() {
        _attacking = true;
        // Stored now and not in SpitAttack, so a car that keeps driving can get away from the
        // spot. With no car the boss's own position fills in.
        _lastCarPosition = _car ? _car->Position() : Position();
        _animator->SetTrigger(_attackTrigger);
    }

    void SpitAttack() {
        if (!_car) return;
        const Ref<GrobbelSkullPoisonArea> pool = Instantiate(_poisonAreaPrefab, _lastCarPosition + _poisonOffset);
        pool->Initialize(_damage, _poisonLifeTime, _car->GetHealthHandler());
    }

    void EndAttack() { _attacking = false; }

    void DeathHandler() override {
        // The override replaces the base handler, so it is called by name to keep its work.
        BossFightHandler::DeathHandler();
        _animator->SetTrigger(_deathTrigger);
    }

    Prefab<GrobbelSkullPoisonArea> _poisonAreaPrefab;
    float _poisonLifeTime = 0;
    Vec3 _poisonOffset{0};
    Ref<Animator> _animator;
    std::string _attackTrigger;
    std::string _deathTrigger;
    Vec3 _lastCarPosition{0};
};

REGISTER_COMPONENT(GrobbelSkullBossFightHandler);

}  // namespace flushpoint
