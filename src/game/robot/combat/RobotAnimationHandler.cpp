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
}

void RobotAnimationHandler::WhenStarted() {
    Listen(_movementHandler->Walk, &RobotAnimationHandler::WalkHandler);
    Listen(_movementHandler->Fly, [this](bool fly) { _animator->SetBool("IsFly", fly); });
    Listen(_movementHandler->FlyMoving, [this](bool moving) { _animator->SetBool("IsFlyMoving", moving); });
    Listen(_combatHandler->OnAttack, &RobotAnimationHandler::AttackHandler);
    Listen(_healthHandler->OnDeath, [this] { _animator->SetTrigger("Death"); });
}

void RobotAnimationHandler::WalkHandler(bool walk) {
    _animator->SetFloat("Speed", walk ? _movementHandler->Speed() / kClipWalkSpeed : 1);
    _animator->SetBool("IsWalk", walk);
}

void RobotAnimationHandler::AttackHandler(int kick) {
    if (kick == RobotCombatHandler::kFlameKick) _attackFlame->Attack();
    _animator->SetInt("Kick", kick);
    CallAfter(_combatHandler->KickSeconds(), [this] { AnimEnd(); });
}

void RobotAnimationHandler::AnimEnd() {
    AnimationEnd.Raise();
    _animator->SetInt("Kick", 0);
    _animator->SetFloat("Speed", 1);
}

}  // namespace flushpoint
