/*
 * Holds what a walk needs between frames: the agent, the waypoints and the place reached among
 * them.
 */
#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

class NavMeshAgent;
class OpenWorldRobotAI;
class OpenWorldRobotFightHandler;

/// Walks a monster round its waypoints until it sights the robot, then after the robot.
class OpenWorldRobotMovementHandler : public Component {
public:
    static void Describe(Type<OpenWorldRobotMovementHandler>& type);

    void Move();
    virtual void Stop();
    bool IsMoving() const;
    Ref<NavMeshAgent> GetAgent() const { return _agent; }
    // The lookup throws when the list is empty, and the list is optional, so callers must check it
    // first.
    Vec3 GetCurrentWaypoint() const { return _waypoints.at(_currentWaypointIndex)->Position(); }

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Patrol();
    void Chase(Vec3 goal);
    void WalkTo(Vec3 goal);

    Ref<NavMeshAgent> _agent;
    float _stopDistance = 0;
    Ref<OpenWorldRobotAI> _ai;
    Ref<OpenWorldRobotFightHandler> _fightHandler;
    std::vector<Ref<Object>> _waypoints;
    // A chase leaves this alone, so a later patrol resumes toward the same waypoint.
    std::size_t _currentWaypointIndex = 0;
};

}  // namespace flushpoint
