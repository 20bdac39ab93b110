#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// The hit points of anything that can be hurt. It does not know who owns it; everything else listens to it.
/// Once the scene's fight is decided (`FightOutcome`) hits and kills change nothing and raise nothing.
class HealthHandler : public Component {
public:
    static void Describe(Type<HealthHandler>& type);

    /// On the killing hit `OnDeath` comes first, while `IsDead` is still false; `OnDamage` always follows.
    void ApplyDamage(int damage);
    /// Raises `OnDeath` every time, dead already or not.
    void Kill();
    void Revive();
    /// Sets both the maximum and the current health, to at least 1.
    void SetHealth(int value);

    int GetHealth() const { return _currentHealth; }
    int GetMaxHealth() const { return _startHealthAmount; }
    bool IsDead() const { return _dead; }

    /// The percentage of each hit that is ignored, counted in whole hundreds only.
    int DamageResistance = 0;

    Event<> OnDeath;
    /// Gives the hit as it was dealt, before any resistance.
    Event<int> OnDamage;
    Event<int> OnHealthChanged;
    Event<> OnRevive;

private:
    void WhenStarted() override { _currentHealth = _startHealthAmount; }

    int _startHealthAmount = 0;
    int _currentHealth = 0;
    bool _dead = false;
};

}  // namespace flushpoint
