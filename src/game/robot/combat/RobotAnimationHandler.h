#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;
class HealthHandler;
class RobotAttackFlame;
class RobotCombatHandler;
class RobotMovementHandler;

/// Tells the robot's animator what the robot is doing, and times the end of each kick.
class RobotAnimationHandler : public Component {
public:
    static void Describe(Type<RobotAnimationHandler>& type);

    /// The moment at which a kick lands.
    Event<> AnimationEnd;

private:
    void WhenStarted() override;
    void WalkHandler(bool walk);
    void AttackHandler(int kick);
    void AnimEnd();

    Ref<Animator> _animator;
    std::string _flyBool = "IsFly";
    std::string _flyMovingBool = "IsFlyMoving";
    std::string _deathTrigger = "Death";
    std::string _speedFloat = "Speed";
    std::string _walkBool = "IsWalk";
    std::string _kickInt = "Kick";
    Ref<RobotMovementHandler> _movementHandler;
    Ref<RobotCombatHandler> _combatHandler;
    Ref<HealthHandler> _healthHandler;
    Ref<RobotAttackFlame> _attackFlame;
};

}  // namespace flushpoint
