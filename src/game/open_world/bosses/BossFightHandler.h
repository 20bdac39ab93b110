#pragma once

#include "engine/content/Type.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

class BoxCollider;
class CarAgentHandler;
class HealthHandler;

/// The frame of every boss by the road: it stands idle until its blockpost hands it the car, then turns toward the car
/// and announces an attack once a period while no attack runs. The attack clip marks itself running and calls
/// `TriggerAttack` at the moment it lands.
class BossFightHandler : public Component {
public:
    static void Describe(Type<BossFightHandler>& type);

    /// Starts the fight against the car; a second call only replaces the car.
    virtual void Initialize(CarAgentHandler& car);
    bool IsDead() const { return _isDead; }
    bool GetAttacking() const { return _attacking; }
    void SetAttacking(bool attacking) { _attacking = attacking; }
    /// Hurts the car once if it is inside the hit box, however many of its colliders are.
    void TriggerAttack();

    Event<> OnAttack;
    Event<> OnDeath;

protected:
    void WhenStarted() override;
    virtual void DeathHandler();
    void EachFrame() override;
    void RotateToTarget(const Object* target);

    float _attackDelay = 0;
    LayerMask _attackCastLayer;
    Ref<BoxCollider> _castBox;
    Ref<HealthHandler> _healthHandler;
    int _damage = 0;
    float _rotationToTargetSpeed = 0;
    bool _initialized = false;
    PeriodicTimer _timer;
    bool _attacking = false;
    bool _isDead = false;
    Ref<CarAgentHandler> _car;
};

}  // namespace flushpoint
