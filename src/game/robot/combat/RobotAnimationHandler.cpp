/*
 * Events from the movement, combat and health handlers become animator parameters here. An attack
 * also starts a timer, and when that runs out AnimationEnd is raised, which is the signal on which
 * RobotCombatHandler deals its damage. The timing of a hit therefore depends on this component and
 * not on the clip.
 */
#include "game/robot/combat/RobotAnimationHandler.h"

#include "engine/animation/Animator.h"
#include "game/common/HealthHandler.h"
#include "game/robot/combat/RobotAttackFlame.h"
#include "game/robot/combat/RobotCombatHandler.h"
#include "game/robot/player/RobotMovementHandler.h"

namespace flushpoint {

namespace {

/// The walking speed that the walk clip is drawn for.
constexpr float kClipWalkSpeed = 10;

}  // namespace

REGISTER_COMPONENT(RobotAnimationHandler);

void RobotAnimationHandler::Describe(Type<RobotAnimationHandler>& type) {
    type.Field("_animator", &RobotAnimationHandler::_animator);
    type.Field("_movementHandler", &RobotAnimationHandler::_movementHandler);
    type.Field("_combatHandler", &RobotAnimationHandler::_combatHandler);
    type.Field("_healthHandler", &RobotAnimationHandler::_healthHandler);
    type.Field("_attackFlame", &RobotAnimationHandler::_attackFlame);
    type.Parameter("_flyBool", &RobotAnimationHandler::_flyBool, &RobotAnimationHandler::_animator);
    type.Parameter("_flyMovingBool", &RobotAnimationHandler::_flyMovingBool, &RobotAnimationHandler::_animator);
    type.Parameter("_deathTrigger", &RobotAnimationHandler::_deathTrigger, &RobotAnimationHandler::_animator);
    type.Parameter("_speedFloat", &RobotAnimationHandler::_speedFloat, &RobotAnimationHandler::_animator);
    type.Parameter("_walkBool", &RobotAnimationHandler::_walkBool, &RobotAnimationHandler::_animator);
    type.Parameter("_kickInt", &RobotAnimationHandler::_kickInt, &RobotAnimationHandler::_animator);
}

void RobotAnimationHandler::WhenStarted() {
    Listen(_movementHandler->Walk, &RobotAnimationHandler::WalkHandler);
    Listen(_movementHandler->Fly, [this](bool fly) { _animator->SetBool(_flyBool, fly); });
    Listen(_movementHandler->FlyMoving, [this](bool moving) { _animator->SetBool(_flyMovingBool, moving); });
    Listen(_combatHandler->OnAttack, &RobotAnimationHandler::AttackHandler);
    Listen(_healthHandler->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
}

void RobotAnimationHandler::WalkHandler(bool walk) {
    // The clip is played faster or slower to match the ground speed: a robot moving at 15 gets
    // 1.5. Standing still puts the value back to 1, so that other clips sharing it are not left
    // scaled.
    _animator->SetFloat(_speedFloat, walk ? _movementHandler->Speed() / kClipWalkSpeed : 1);
    _animator->SetBool(_walkBool, walk);
}

void RobotAnimationHandler::AttackHandler(int kick) {
    // Just one of the two kicks uses the flame, which times its own end by the same KickSeconds.
    if (kick == RobotCombatHandler::kFlameKick) _attackFlame->Attack();
    _animator->SetInt(_kickInt, kick);
    // KickSeconds is 0.1 seconds less than the attack delay, so with a delay of 1.5 the end comes
    // after 1.4, and the kick number is back at 0 before the next attack sets it.
    CallAfter(_combatHandler->KickSeconds(), [this] { AnimEnd(); });
}

void RobotAnimationHandler::AnimEnd() {
    AnimationEnd.Raise();
    // Kicks are numbered from 1, so 0 stands for no kick.
    _animator->SetInt(_kickInt, 0);
    _animator->SetFloat(_speedFloat, 1);
}

}  // namespace flushpoint
