#pragma once

#include "engine/content/Type.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

class HealthHandler;
class OpenWorldRobotAI;
class OpenWorldRobotMovementHandler;

/// Makes a monster strike the robot while it is in reach, and move otherwise.
class OpenWorldRobotFightHandler : public Component {
public:
    static void Describe(Type<OpenWorldRobotFightHandler>& type);

    /// No strike is timed while this is set.
    bool Attacking() const { return _attacking; }
    void SetAttacking(bool value) { _attacking = value; }

    void Attack();
    void TriggerAttack();
    bool TargetInAttackRange();
    /// Looks round for the living robot. What it finds, or nothing, becomes the target.
    Ref<HealthHandler> GetNearestEnemyInScanRange();

    virtual void RotateToTarget();
    void RotateToTarget(const Object& target) { RotateToTarget(target.Position()); }
    void RotateToTarget(Vec3 point);

    Event<bool> InAttackRange;
    Event<> OnAttack;

private:
    void EachFrame() override;
    void DrawGizmos(Gizmos& gizmos) const override;
    bool CanReach(const HealthHandler& target) const;

    int _damage = 0;
    float _attackDistance = 0;
    float _enemyScanRange = 0;
    float _attackDelay = 0;
    float _rotationToTargetSpeed = 0;
    Ref<OpenWorldRobotAI> _ai;
    Ref<OpenWorldRobotMovementHandler> _movementHandler;

    bool _attacking = false;
    /// Counts only the time spent in reach.
    PeriodicTimer _timer;
};

}  // namespace flushpoint
