/*
 * Steers a monster's agent by the target that the AI holds. The fight handler calls Move in each
 * frame in which it finds nothing to strike; Move chases the target if there is one, and otherwise
 * patrols and scans. Walking goes through WalkTo, which undoes an earlier Stop before it sets the
 * goal.
 */
#include "game/robot/enemies/OpenWorldRobotMovementHandler.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/enemies/OpenWorldRobotFightHandler.h"

namespace flushpoint {

namespace {

constexpr float kLongestChase = 100;

}  // namespace

REGISTER_COMPONENT(OpenWorldRobotMovementHandler);

void OpenWorldRobotMovementHandler::Describe(Type<OpenWorldRobotMovementHandler>& type) {
    type.Field("_agent", &OpenWorldRobotMovementHandler::_agent);
    type.Field("_stopDistance", &OpenWorldRobotMovementHandler::_stopDistance);
    type.Field("_ai", &OpenWorldRobotMovementHandler::_ai);
    type.Field("_fightHandler", &OpenWorldRobotMovementHandler::_fightHandler);
    type.Field("_waypoints", &OpenWorldRobotMovementHandler::_waypoints).Optional();
}

void OpenWorldRobotMovementHandler::WhenStarted() {
    _agent->SetStopped(false);
    if (const Ref<HealthHandler> robot = _fightHandler->GetNearestEnemyInScanRange()) Chase(robot->Position());
}

void OpenWorldRobotMovementHandler::EachFrame() {
    if (IsDeadOrGone(_ai)) Stop();
}

void OpenWorldRobotMovementHandler::Move() {
    if (const Ref<HealthHandler> target = _ai->GetTarget()) return Chase(target->Position());
    // Patrol needs at least one waypoint for its remainder and its lookup, and this test sees to
    // that. A stunned monster skips the patrol but still scans.
    if (!_waypoints.empty() && !_ai->IsStuned()) Patrol();
    _fightHandler->GetNearestEnemyInScanRange();
}

void OpenWorldRobotMovementHandler::Patrol() {
    if (Distance(Position(), GetCurrentWaypoint()) <= _stopDistance + _agent->Radius()) {
        // With three waypoints, index 2 goes on to (2 + 1) % 3 = 0.
        _currentWaypointIndex = (_currentWaypointIndex + 1) % _waypoints.size();
    }
    WalkTo(GetCurrentWaypoint());
}

void OpenWorldRobotMovementHandler::Chase(Vec3 goal) {
    const float distance = Distance(Position(), goal);
    // This comes before the stun test, so even a stunned monster gives up a target more than 100
    // away. The next Move then scans again.
    if (distance > kLongestChase) return _ai->SetTarget({});
    if (_ai->IsStuned()) return;
    if (distance <= _stopDistance) return Stop();
    WalkTo(goal);
}

void OpenWorldRobotMovementHandler::WalkTo(Vec3 goal) {
    _agent->SetStopped(false);
    _agent->SetDestination(goal);
}

void OpenWorldRobotMovementHandler::Stop() { _agent->SetStopped(true); }

bool OpenWorldRobotMovementHandler::IsMoving() const { return _agent->Velocity() != kZero; }

}  // namespace flushpoint
