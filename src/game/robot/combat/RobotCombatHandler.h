#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class HealthHandler;
class OpenWorldRobotAI;
class RobotAnimationHandler;
class RobotEnemyFinder;

/// Kicks whichever enemy the finder hands it, once a period, for as long as there is one.
class RobotCombatHandler : public Component {
public:
    static constexpr int kFlameKick = 1;

    static void Describe(Type<RobotCombatHandler>& type);

    /// Starts a kick, unless one is under way or there is nobody to kick.
    void Attack();
    void SetCurrentEnemy(Ref<OpenWorldRobotAI> enemy);

    float AttackDelay() const { return _attackDelay; }
    /// A kick ends a little before its period does, so that the animator sees one end before the next begins.
    float KickSeconds() const { return _attackDelay - 0.1f; }
    int Damage() const { return _damage; }
    bool IsAttacking() const { return _attacking; }

    /// Gives the kick's number, 1 or 2.
    Event<int> OnAttack;
    /// A period has ended.
    Event<> Attacked;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void LandKick();

    float _attackDelay = 0;
    Ref<RobotAnimationHandler> _animationHandler;
    Ref<RobotEnemyFinder> _enemyFinder;
    Ref<HealthHandler> _health;
    int _damage = 0;

    float _attackDelayTime = 0;
    bool _attacking = false;
    Ref<OpenWorldRobotAI> _currentEnemy;
};

}  // namespace flushpoint
