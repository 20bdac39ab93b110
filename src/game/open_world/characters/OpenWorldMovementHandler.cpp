/*
 * Steers the navigation agent anew on each call of Move: a dead character stops, one with a target
 * heads for it, and the rest go round their waypoints. Stop leaves the agent stopped, so both
 * walking branches release it first.
 */
#include "game/open_world/characters/OpenWorldMovementHandler.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/open_world/characters/OpenWorldAI.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldMovementHandler);

void OpenWorldMovementHandler::Describe(Type<OpenWorldMovementHandler>& type) {
    type.Field("_agent", &OpenWorldMovementHandler::_agent);
    type.Field("_stopDistance", &OpenWorldMovementHandler::_stopDistance);
    type.Field("_waypoints", &OpenWorldMovementHandler::_waypoints).Optional();
    type.Field("_ai", &OpenWorldMovementHandler::_ai);
}

void OpenWorldMovementHandler::Move() {
    if (_ai->IsDead()) return Stop();
    if (const Ref<Object> target = _ai->GetTarget()) {
        _agent->SetStopped(false);
        // Set on every call, so the path follows a target that moves.
        return _agent->SetDestination(target->Position());
    }
    // With nowhere to go the character stands where it is, rather than walking off to the world's origin.
    if (_waypoints.empty()) return Stop();
    _agent->SetStopped(false);
    // With a stop distance of 0.5 and a radius of 0.4, the waypoint counts as reached at 0.9 or
    // nearer. The index wraps, so after the last of three comes the first again.
    if (Distance(Position(), GetCurrentWaypoint()) <= _stopDistance + _agent->Radius()) SetNextWaypoint();
    _agent->SetDestination(GetCurrentWaypoint());
}

void OpenWorldMovementHandler::Stop() { _agent->SetStopped(true); }

bool OpenWorldMovementHandler::IsMoving() const { return SquaredLength(_agent->Velocity()) > 0; }

}  // namespace flushpoint
