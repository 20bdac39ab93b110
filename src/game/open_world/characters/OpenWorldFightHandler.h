#pragma once

#include "engine/content/Type.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

class NavMeshAgent;
class OpenWorldAI;
class OpenWorldAITarget;

/// The melee of an open-world character: finds the nearest living enemy, faces it and strikes at an interval.
class OpenWorldFightHandler : public Component {
public:
    static void Describe(Type<OpenWorldFightHandler>& type);

    /// Also makes what it finds the character's target.
    Ref<OpenWorldAITarget> GetNearestEnemyInScanRange();
    Ref<OpenWorldAITarget> NearestTargetInScanRange();
    bool TargetInAttackRange() const;
    float GetCurrentAttackRange() const;

    /// Called every frame in reach: turns, and announces a strike once the delay has passed outside strikes.
    void Attack();
    /// The moment of the hit, which only lands on a target still in reach.
    void TriggerAttack();
    void SetAttacking(bool attacking) { _attacking = attacking; }
    bool IsAttacking() const { return _attacking; }

    virtual void RotateToTarget();
    void RotateToTarget(const Object& target) { RotateToTarget(target.Position()); }
    void RotateToTarget(Vec3 point);

    Event<> OnAttack;

private:
    void WhenStarted() override;
    void DrawGizmos(Gizmos& gizmos) const override;

    int _damage = 0;
    float _attackDistance = 0;
    float _enemyScanRange = 0;
    float _attackDelay = 0;
    float _rotationToTargetSpeed = 0;
    Ref<OpenWorldAITarget> _targetType;
    Ref<OpenWorldAI> _ai;

    bool _attacking = false;
    PeriodicTimer _timer;
    Ref<NavMeshAgent> _agent;
};

}  // namespace flushpoint
