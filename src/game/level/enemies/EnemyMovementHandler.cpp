/*
 * Steers an agent to its target each frame until it is in reach, then sets combat mode, stops and
 * announces the arrival once.
 */
#include "game/level/enemies/EnemyMovementHandler.h"

#include "engine/navigation/NavMeshAgent.h"

namespace flushpoint {

REGISTER_COMPONENT(EnemyMovementHandler);

void EnemyMovementHandler::Describe(Type<EnemyMovementHandler>& type) {
    type.Field("_agent", &EnemyMovementHandler::_agent);
    type.Field("_distanceToStop", &EnemyMovementHandler::_distanceToStop);
}

void EnemyMovementHandler::Initialize(PlayerBehaviour& player) {
    // A gap of 1 with radii of 0.5 and 0.4 becomes 1.9. A second call would add the radii again.
    _distanceToStop += _agent->Radius() + player.Self().Get<NavMeshAgent>()->Radius();
    _player = player;
    _target = player.Self();
    OnInitialized.Raise();
    _initialized = true;
    _healthHandler = Self().Get<HealthHandler>();
}

void EnemyMovementHandler::EachFrame() {
    if (!_initialized || !_agent->IsEnabled()) return;
    if (_combatMode || (_healthHandler && _healthHandler->IsDead())) return Stop();
    if (!IsTargetReached()) return MoveToTarget();
    // Set before the event is raised, so a listener that clears combat mode to resume the chase is
    // not overruled.
    _combatMode = true;
    Stop();
    OnTargetReached.Raise();
}

void EnemyMovementHandler::MoveToTarget() {
    _agent->SetStopped(false);
    _agent->SetDestination(_target->Position());
}

void EnemyMovementHandler::Stop() { _agent->SetStopped(true); }

}  // namespace flushpoint
