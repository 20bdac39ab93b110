/*
 * Keeps the state of a roadside boss: idle until `Initialize`, then turning and timing attacks,
 * and finally dead. `OnAttack` only announces; the damage comes when `TriggerAttack` is called
 * from outside.
 */
#include "game/open_world/bosses/BossFightHandler.h"

#include "game/common/HealthHandler.h"
#include "game/common/Motion.h"
#include "game/common/Targets.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(BossFightHandler);

void BossFightHandler::Describe(Type<BossFightHandler>& type) {
    type.Field("_attackDelay", &BossFightHandler::_attackDelay).Above(0);
    type.Field("_attackCastLayer", &BossFightHandler::_attackCastLayer);
    type.Field("_castBox", &BossFightHandler::_castBox);
    type.Field("_healthHandler", &BossFightHandler::_healthHandler);
    type.Field("_damage", &BossFightHandler::_damage);
    type.Field("_rotationToTargetSpeed", &BossFightHandler::_rotationToTargetSpeed);
    type.Method("TriggerAttack", &BossFightHandler::TriggerAttack);
}

void BossFightHandler::WhenStarted() { Listen(_healthHandler->OnDeath, &BossFightHandler::DeathHandler); }

void BossFightHandler::Initialize(CarAgentHandler& car) {
    _car = car;
    _initialized = true;
}

void BossFightHandler::EachFrame() {
    // While an attack runs the boss neither turns nor ticks its timer, so that time does not count
    // toward the next attack.
    if (!_initialized || _isDead || _attacking) return;
    RotateToTarget(_car ? &_car->Self() : nullptr);
    if (_timer.Tick(DeltaTime(), _attackDelay)) OnAttack.Raise();
}

void BossFightHandler::RotateToTarget(const Object* target) {
    if (target) TurnToward(Self(), target->Position(), _rotationToTargetSpeed * DeltaTime());
}

void BossFightHandler::TriggerAttack() {
    // Any collider in the box on `_attackCastLayer` counts as a hit on the car, so the layer
    // decides what qualifies.
    if (!_car || OverlapBoxOf(*_castBox, _attackCastLayer).empty()) return;
    _car->GetHealthHandler().ApplyDamage(_damage, *this);
}

void BossFightHandler::DeathHandler() {
    _attacking = false;
    // Set before the event goes out, so listeners that ask `IsDead` already get true.
    _isDead = true;
    OnDeath.Raise();
    // Detached so that a further death of the health handler does not announce the boss's end
    // again.
    _healthHandler->OnDeath.Detach(this, &BossFightHandler::DeathHandler);
}

}  // namespace flushpoint
