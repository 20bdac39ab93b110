#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

class NavMeshAgent;
class OpenWorldAI;

/// Walks an open-world character after its target, or round its waypoints before it has ever had one.
class OpenWorldMovementHandler : public Component {
public:
    static void Describe(Type<OpenWorldMovementHandler>& type);

    virtual void Move();
    virtual void Stop();
    bool IsMoving() const;
    Ref<NavMeshAgent> GetAgent() const { return _agent; }
    Vec3 GetCurrentWaypoint() const { return _waypoints.at(_currentWaypointIndex)->Position(); }
    void SetNextWaypoint() { _currentWaypointIndex = (_currentWaypointIndex + 1) % _waypoints.size(); }

protected:
    Ref<NavMeshAgent> _agent;
    Ref<OpenWorldAI> _ai;

private:
    float _stopDistance = 0;
    std::vector<Ref<Object>> _waypoints;
    std::size_t _currentWaypointIndex = 0;
};

}  // namespace flushpoint
