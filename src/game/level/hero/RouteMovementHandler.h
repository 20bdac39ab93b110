#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class NavMeshAgent;

/// Walks the hero to the nearest enemy in range or, when there is none, to the end of the route.
class RouteMovementHandler : public Component {
public:
    static void Describe(Type<RouteMovementHandler>& type);

    /// Chooses the target afresh and heads for it.
    void MoveToTarget();
    /// On arrival it also raises one of the two events, every time it is asked.
    bool IsTargetReached();
    void StopAgent() { SetMoving(false); }
    void UnStopAgent() { SetMoving(true); }

    bool IsMoving() const { return _isMoving; }
    bool GoingToMainPoint() const { return _goingToMainPoint; }
    /// Only notes the wish; it is `AgentStopper` that holds the hero still.
    void FreezeRotation(bool freeze) { _freezeRotation = freeze; }

    Event<> OnPointReached;
    Event<Object&> OnEnemyReached;

private:
    void WhenStarted() override;
    void DrawGizmos(Gizmos& gizmos) const override;
    void SetMoving(bool moving);

    Ref<NavMeshAgent> _agent;
    Ref<Object> _endPoint;
    /// The gap to leave; the hero's own radius is added at the start.
    float _stopDistance = 0;
    float _castRaidus = 0;
    LayerMask _layerCast;
    Ref<Object> _currentTarget;
    /// That of the last enemy chosen, for as long as its body lies there.
    Ref<NavMeshAgent> _currentTargetAgent;
    bool _isEnemyInTarget = false;
    bool _isMoving = false;
    bool _freezeRotation = false;
    bool _goingToMainPoint = false;
};

}  // namespace flushpoint
