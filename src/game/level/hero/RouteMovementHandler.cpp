/*
 * Picks a target with MoveToTarget, sends the navigation agent to it and lets the caller ask
 * IsTargetReached whether it is there. The flag set by the last choice decides which event an
 * arrival raises. Arriving at the end point also stops the agent, through a listener on this
 * component's own event.
 */
#include "game/level/hero/RouteMovementHandler.h"

#include "engine/effects/Gizmos.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/common/Targets.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(RouteMovementHandler);

void RouteMovementHandler::Describe(Type<RouteMovementHandler>& type) {
    type.Field("_agent", &RouteMovementHandler::_agent);
    type.Field("_endPoint", &RouteMovementHandler::_endPoint);
    type.Field("_stopDistance", &RouteMovementHandler::_stopDistance);
    type.Field("_castRaidus", &RouteMovementHandler::_castRaidus);
    type.Field("_layerCast", &RouteMovementHandler::_layerCast);
    type.Method("UnStopAgent", &RouteMovementHandler::UnStopAgent);
}

void RouteMovementHandler::WhenStarted() {
    Listen(OnPointReached, [this] {
        Log::Debug("point reached");
        StopAgent();
    });
    const PlayerSkin& skin = EquippedSkin();
    // The agent's authored speed is the base: 4 with a buff of 0.5 becomes 6.
    _agent->SetSpeed(_agent->Speed() + _agent->Speed() * skin.SpeedBuff);
    _agent->SetRadius(skin.AgentRadius);
    _stopDistance += skin.AgentRadius;
}

void RouteMovementHandler::MoveToTarget() {
    const Ref<Collider> enemy = Nearest(GetPhysics().OverlapSphere(Position(), _castRaidus, _layerCast), Position());
    _isEnemyInTarget = static_cast<bool>(enemy);
    _currentTarget = enemy ? enemy->Self() : *_endPoint;
    // An enemy without an agent, or a walk to the end point, leaves the former agent in place.
    if (const Ref<NavMeshAgent> agent = enemy ? enemy->Self().Get<NavMeshAgent>() : nullptr)
        _currentTargetAgent = agent;
    SetMoving(true);
    _agent->SetDestination(_currentTarget->Position());
}

bool RouteMovementHandler::IsTargetReached() {
    // Before the first MoveToTarget there is no target, so nothing counts as reached.
    if (!_currentTarget) return false;
    _goingToMainPoint = !_currentTargetAgent;
    // Distances run from centre to centre, so the radii are added to the gap. A gap of 1, a hero
    // of 0.5 and an enemy of 0.5 make a reach of 2.
    const float reach = _stopDistance + (_currentTargetAgent ? _currentTargetAgent->Radius() : 0);
    if (Distance(Position(), _currentTarget->Position()) > reach) return false;
    _isEnemyInTarget ? OnEnemyReached.Raise(*_currentTarget) : OnPointReached.Raise();
    return true;
}

void RouteMovementHandler::SetMoving(bool moving) {
    _isMoving = moving;
    _agent->SetStopped(!moving);
}

void RouteMovementHandler::DrawGizmos(Gizmos& gizmos) const {
    gizmos.WireSphere(Position(), _castRaidus, Gizmos::kRed);
}

}  // namespace flushpoint
