/*
 * The finder hands in an enemy, which starts a kick at once if none is under way. OnAttack sets
 * the animation going, and the animation handler's AnimationEnd brings control back to LandKick
 * for the damage. Meanwhile EachFrame counts out the period and then starts the next kick or asks
 * the finder for another enemy.
 */
#include "game/robot/combat/RobotCombatHandler.h"

#include "game/robot/combat/RobotAnimationHandler.h"
#include "game/robot/combat/RobotEnemyFinder.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"

namespace flushpoint {

REGISTER_COMPONENT(RobotCombatHandler);

void RobotCombatHandler::Describe(Type<RobotCombatHandler>& type) {
    type.Field("_attackDelay", &RobotCombatHandler::_attackDelay).Above(0);
    type.Field("_animationHandler", &RobotCombatHandler::_animationHandler);
    type.Field("_enemyFinder", &RobotCombatHandler::_enemyFinder);
    type.Field("_health", &RobotCombatHandler::_health);
    type.Field("_damage", &RobotCombatHandler::_damage);
}

void RobotCombatHandler::WhenCreated() { _animationHandler->AnimationEnd.Attach(this, &RobotCombatHandler::LandKick); }

void RobotCombatHandler::SetCurrentEnemy(Ref<OpenWorldRobotAI> enemy) {
    _currentEnemy = enemy;
    Attack();
}

void RobotCombatHandler::Attack() {
    if (_health->IsDead() || _attacking || !_currentEnemy) return;
    // The finder answers by calling SetCurrentEnemy, which leads back into Attack. Its choice is
    // filtered by HasHealthLeft, so the two do not call each other without end.
    if (!_currentEnemy->HasHealthLeft()) return _enemyFinder->SetEnemy();

    OnAttack.Raise(GetRandom().Range(1, 3));
    _attacking = true;
    _attackDelayTime = 0;
}

void RobotCombatHandler::EachFrame() {
    if (!_attacking) return;
    _attackDelayTime += DeltaTime();
    if (_attackDelayTime < _attackDelay) return;

    // This must be cleared before Attack, which returns at once while a kick is under way.
    _attacking = false;
    if (_currentEnemy) {
        Attack();
    } else {
        // An enemy that was removed never leaves the finder's volume, so nothing else would pick the next one.
        _enemyFinder->SetEnemy();
    }
    Attacked.Raise();
}

void RobotCombatHandler::LandKick() {
    // The target is read when the kick lands, so if the finder switched enemies during the kick,
    // the new one takes the damage.
    if (_currentEnemy) _currentEnemy->HandleDamage(_damage, *this);
}

}  // namespace flushpoint
