/*
 * Keeps a character's health and tells listeners of each change through events. Damage and kills
 * stop counting once FightOutcome is decided.
 */
#include "game/common/HealthHandler.h"

#include "game/common/FightOutcome.h"

namespace flushpoint {

REGISTER_COMPONENT(HealthHandler);

void HealthHandler::Describe(Type<HealthHandler>& type) {
    type.Field("_startHealthAmount", &HealthHandler::_startHealthAmount);
    // Content kills from no place in particular.
    type.Method("Kill", &HealthHandler::KillFromNowhere);
}

std::optional<Vec3> DamageSource::Where() const {
    // Prefers where the source is now, and falls back on the stored point when there is no object.
    if (const Object* from = object.Get()) return from->Position();
    return point;
}

void HealthHandler::ApplyDamage(int damage, DamageSource source) {
    if (FightOutcome::IsDecided(*this)) return;
    _lastSource = source;
    const std::int64_t resisted = std::int64_t{DamageResistance / 100} * damage;
    _currentHealth = std::max(0, Saturate(std::int64_t{_currentHealth} - damage + resisted));
    // Hits on the dead raise no second OnDeath, but still raise OnDamage.
    if (_currentHealth == 0 && !_dead) {
        OnDeath.Raise();
        _dead = true;
    }
    OnDamage.Raise(damage);
}

// Raises no OnDamage, so listeners that show health must also follow OnDeath.
void HealthHandler::Kill(DamageSource source) {
    if (FightOutcome::IsDecided(*this)) return;
    _lastSource = source;
    _currentHealth = 0;
    _dead = true;
    OnDeath.Raise();
}

void HealthHandler::Revive() {
    _dead = false;
    // Health is full before either event, so listeners read the new value.
    _currentHealth = _startHealthAmount;
    OnHealthChanged.Raise(_startHealthAmount);
    OnRevive.Raise();
}

void HealthHandler::SetHealth(int value) {
    // Sets the amount a revival restores as well. The floor is 1, so a value of 0 gives 1.
    _startHealthAmount = _currentHealth = std::max(value, 1);
    OnHealthChanged.Raise(_currentHealth);
}

}  // namespace flushpoint
