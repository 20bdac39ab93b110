#include "game/common/HealthHandler.h"

#include "game/common/FightOutcome.h"

namespace flushpoint {

REGISTER_COMPONENT(HealthHandler);

void HealthHandler::Describe(Type<HealthHandler>& type) {
    type.Field("_startHealthAmount", &HealthHandler::_startHealthAmount);
    type.Method("Kill", &HealthHandler::Kill);
}

void HealthHandler::ApplyDamage(int damage) {
    if (FightOutcome::IsDecided(*this)) return;
    const std::int64_t resisted = std::int64_t{DamageResistance / 100} * damage;
    _currentHealth = std::max(0, Saturate(std::int64_t{_currentHealth} - damage + resisted));
    if (_currentHealth == 0 && !_dead) {
        OnDeath.Raise();
        _dead = true;
    }
    OnDamage.Raise(damage);
}

void HealthHandler::Kill() {
    if (FightOutcome::IsDecided(*this)) return;
    _currentHealth = 0;
    _dead = true;
    OnDeath.Raise();
}

void HealthHandler::Revive() {
    _dead = false;
    _currentHealth = _startHealthAmount;
    OnHealthChanged.Raise(_startHealthAmount);
    OnRevive.Raise();
}

void HealthHandler::SetHealth(int value) {
    _startHealthAmount = _currentHealth = std::max(value, 1);
    OnHealthChanged.Raise(_currentHealth);
}

}  // namespace flushpoint
