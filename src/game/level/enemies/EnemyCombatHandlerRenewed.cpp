/*
 * Lets the animation clip time the strike instead of a delay. When the cooldown elapses
 * HandleAttack sets the trigger, and the clip's events then mark the swing and call AttackTrigger.
 * IsLooping is false in mid-swing, so the cooldown counts only between swings.
 */
#include "game/level/enemies/EnemyCombatHandlerRenewed.h"

#include "engine/animation/Animator.h"

namespace flushpoint {

REGISTER_COMPONENT(EnemyCombatHandlerRenewed);

void EnemyCombatHandlerRenewed::Describe(Type<EnemyCombatHandlerRenewed>& type) {
    type.Inherit<EnemyCombatHandler>();
    type.Field("_animator", &EnemyCombatHandlerRenewed::_animator);
    type.Parameter("_trigger", &EnemyCombatHandlerRenewed::_trigger, &EnemyCombatHandlerRenewed::_animator);
    type.Method("SetAttackingTrue", &EnemyCombatHandlerRenewed::SetAttackingTrue);
    type.Method("SetAttackingFalse", &EnemyCombatHandlerRenewed::SetAttackingFalse);
}

void EnemyCombatHandlerRenewed::OnTargetReachedHandler() {
    EnemyCombatHandler::OnTargetReachedHandler();
    OnTargetReached.Raise();
}

void EnemyCombatHandlerRenewed::HandleAttack() {
    RotateToPlayer();
    if (_attackCooldownTime.Tick(DeltaTime(), _attackDelay)) _animator->SetTrigger(_trigger);
}

void EnemyCombatHandlerRenewed::AttackTrigger() {
    OnAttack.Raise();
    LandStrike();
}

void EnemyCombatHandlerRenewed::CancelAttack() {
    // A cancelled swing may not reach its closing event, and a flag left set would hold the loop.
    EnemyCombatHandler::CancelAttack();
    _attacking = false;
}

}  // namespace flushpoint
