/*
 * Decides each frame whether a monster strikes or walks. EachFrame asks TargetInAttackRange: in
 * reach, it halts the movement handler and calls Attack, which turns the monster and strikes when
 * the timer comes round; out of reach, it hands the frame to Move. The target is kept in the AI,
 * where GetNearestEnemyInScanRange puts it, and it is the movement handler that calls for that
 * scan.
 */
#include "game/robot/enemies/OpenWorldRobotFightHandler.h"

#include "engine/effects/Gizmos.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/common/Motion.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/enemies/OpenWorldRobotMovementHandler.h"
#include "game/robot/player/RobotBehaviour.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldRobotFightHandler);

void OpenWorldRobotFightHandler::Describe(Type<OpenWorldRobotFightHandler>& type) {
    type.Field("_damage", &OpenWorldRobotFightHandler::_damage);
    type.Field("_attackDistance", &OpenWorldRobotFightHandler::_attackDistance);
    type.Field("_enemyScanRange", &OpenWorldRobotFightHandler::_enemyScanRange);
    type.Field("_attackDelay", &OpenWorldRobotFightHandler::_attackDelay).Above(0);
    type.Field("_rotationToTargetSpeed", &OpenWorldRobotFightHandler::_rotationToTargetSpeed);
    type.Field("_ai", &OpenWorldRobotFightHandler::_ai);
    type.Field("_movementHandler", &OpenWorldRobotFightHandler::_movementHandler);
}

void OpenWorldRobotFightHandler::EachFrame() {
    // A monster without a target passes this test and goes on to Move, which scans for one. A dead
    // target ends the frame here.
    if (IsDeadOrGone(_ai) || (_ai->GetTarget() && _ai->GetTarget()->IsDead())) return;
    if (TargetInAttackRange()) {
        _movementHandler->Stop();
        Attack();
    } else {
        _movementHandler->Move();
    }
}

bool OpenWorldRobotFightHandler::TargetInAttackRange() {
    if (!_ai || !_ai->GetTarget() || !_ai->HasHealthLeft()) return false;
    const bool inRange = CanReach(*_ai->GetTarget());
    InAttackRange.Raise(inRange);
    return inRange;
}

bool OpenWorldRobotFightHandler::CanReach(const HealthHandler& target) const {
    // An _attackDistance of 2 and an agent radius of 0.5 give a reach of 3.5, measured between the
    // two positions.
    return Distance(Position(), target.Position()) <= _attackDistance + _movementHandler->GetAgent()->Radius() + 1;
}

void OpenWorldRobotFightHandler::Attack() {
    RotateToTarget();
    // The turn above is made even when no strike is due. While _attacking is set, Tick is not
    // called and the timer stands still.
    if (_attacking || !_timer.Tick(DeltaTime(), _attackDelay)) return;
    OnAttack.Raise();
    TriggerAttack();
}

void OpenWorldRobotFightHandler::TriggerAttack() {
    const Ref<HealthHandler> target = _ai->GetTarget();
    // Listeners to OnAttack have run by now, so the target and its distance are checked again
    // before the damage lands.
    if (target && CanReach(*target)) target->ApplyDamage(_damage, *this);
}

void OpenWorldRobotFightHandler::RotateToTarget() {
    if (const Ref<HealthHandler> target = _ai->GetTarget()) RotateToTarget(target->Self());
}

void OpenWorldRobotFightHandler::RotateToTarget(Vec3 point) {
    TurnToward(Self(), point, _rotationToTargetSpeed * DeltaTime());
}

Ref<HealthHandler> OpenWorldRobotFightHandler::GetNearestEnemyInScanRange() {
    Ref<HealthHandler> found;
    for (const Collider* collider : GetPhysics().OverlapSphere(Position(), _enemyScanRange, LayerMask::All())) {
        // The sphere takes in all layers, so this lookup is what sorts the robot from everything
        // else.
        const Ref<RobotBehaviour> robot = collider->Self().Get<RobotBehaviour>();
        if (robot && robot->GetHealthHandler()->GetHealth() > 0) found = robot->GetHealthHandler();
    }
    _ai->SetTarget(found);
    return found;
}

void OpenWorldRobotFightHandler::DrawGizmos(Gizmos& gizmos) const {
    gizmos.WireSphere(Position(), _attackDistance, Gizmos::kRed);
    gizmos.WireSphere(Position(), _enemyScanRange, Gizmos::kBlue);
}

}  // namespace flushpoint
