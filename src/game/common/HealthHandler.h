#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Where a hit comes from, so that the one hurt can be shown where to look: the thing that dealt it, or a point of the
/// world where no thing stands for it (a blast, the end of a beam). A hit may come from nowhere in particular.
struct DamageSource {
    DamageSource() = default;
    DamageSource(const Object& from) : object(&from) {}
    DamageSource(const Component& from) : DamageSource(from.Self()) {}
    DamageSource(Vec3 at) : point(at) {}

    /// Where it stands now; none when nothing was given or its thing is gone.
    std::optional<Vec3> Where() const;

    Ref<const Object> object;
    std::optional<Vec3> point;
};

/// The hit points of anything that can be hurt. It does not know who owns it; everything else listens to it.
/// Once the scene's fight is decided (`FightOutcome`) hits and kills change nothing and raise nothing.
class HealthHandler : public Component {
public:
    static void Describe(Type<HealthHandler>& type);

    /// On the killing hit `OnDeath` comes first, while `IsDead` is still false; `OnDamage` always follows.
    void ApplyDamage(int damage, DamageSource source = {});
    /// Raises `OnDeath` every time, dead already or not.
    void Kill(DamageSource source = {});
    void Revive();
    /// Sets both the maximum and the current health, to at least 1.
    void SetHealth(int value);

    int GetHealth() const { return _currentHealth; }
    int GetMaxHealth() const { return _startHealthAmount; }
    bool IsDead() const { return _dead; }
    /// Where the latest hit or kill came from, as its dealer gave it; listeners of `OnDamage` and `OnDeath` read it.
    const DamageSource& LastSource() const { return _lastSource; }

    /// The percentage of each hit that is ignored, counted in whole hundreds only.
    int DamageResistance = 0;

    Event<> OnDeath;
    /// Gives the hit as it was dealt, before any resistance.
    Event<int> OnDamage;
    Event<int> OnHealthChanged;
    Event<> OnRevive;

private:
    void WhenStarted() override { _currentHealth = _startHealthAmount; }
    void KillFromNowhere() { Kill(); }

    int _startHealthAmount = 0;
    int _currentHealth = 0;
    bool _dead = false;
    DamageSource _lastSource;
};

}  // namespace flushpoint
