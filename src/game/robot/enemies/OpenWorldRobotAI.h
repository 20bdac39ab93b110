#pragma once

#include "engine/content/Type.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

class OpenWorldRobotFightHandler;
class OpenWorldRobotMovementHandler;

/// The brain of a monster in the robot's city: its target, its death and how it reels from a kick.
class OpenWorldRobotAI : public Component {
public:
    /// How long after death the brain is taken off the body.
    static constexpr float kCorpseSeconds = 15;

    static void Describe(Type<OpenWorldRobotAI>& type);

    /// A kick: the damage, and a knock-back unless one is under way.
    virtual void HandleDamage(int damage, DamageSource source = {});

    Ref<HealthHandler> GetTarget() const { return _currentTarget; }
    void SetTarget(Ref<HealthHandler> target) { _currentTarget = target; }
    Ref<HealthHandler> GetHealthHandler() const { return _healthHandler; }
    Ref<OpenWorldRobotMovementHandler> GetMovementHandler() const { return _movementHandler; }
    bool HasHealthLeft() const { return _healthHandler->GetHealth() > 0; }
    bool IsDead() const { return _isDead; }
    bool IsStuned() const { return _punchThrowback; }

    Event<> OnDeath;
    /// Follows `OnDeath`, and gives the enemy's object.
    Event<Ref<Object>> Death;

private:
    void WhenStarted() override { ListenOnce(_healthHandler->OnDeath, &OpenWorldRobotAI::DeathHandler); }
    virtual void DeathHandler();
    Routine Throwback();

    Ref<OpenWorldRobotFightHandler> _fightHandler;
    Ref<OpenWorldRobotMovementHandler> _movementHandler;
    Ref<HealthHandler> _healthHandler;
    /// In the enemy's own space.
    Vec3 _throwbackOffset{0};
    float _throwbackAnimationSpeed = 0;
    float _stunDelay = 0;

    bool _isDead = false;
    bool _punchThrowback = false;
    Ref<HealthHandler> _currentTarget;
};

/// A body outlasts its brain, so its other components ask this way.
inline bool IsDeadOrGone(const Ref<OpenWorldRobotAI>& brain) { return !brain || brain->IsDead(); }

}  // namespace flushpoint
