#pragma once

#include <optional>

#include "engine/content/Type.h"

namespace flushpoint {

/// Walks its object over the navigation mesh toward a destination, round walls and other agents.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    /// Cheap enough to call every frame.
    void SetDestination(Vec3 destination) { _destination = destination; }
    /// A stopped agent leaves its object alone and is not pushed. It resumes from wherever the object is then.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Vec3 Velocity() const { return _stopped ? kZero : _velocity; }

private:
    friend class Navigation;

    void JoinEngine() final;
    void LeaveEngine() final;

    float _speed = 3.5f;
    float _acceleration = 30;
    /// Degrees a second at which the object turns to face where it goes.
    float _turnSpeed = 540;
    float _radius = 0.5f;
    float _height = 2;
    float _stoppingDistance = 0;
    /// Steers clear of others ahead of time. Without it agents only push each other apart, which costs far less.
    bool _avoids = true;
    bool _stopped = false;

    std::optional<Vec3> _destination;
    std::optional<Vec3> _plannedFor;
    Vec3 _velocity{0};
    /// Where the object was when last looked at; anywhere else means the game has moved it by hand.
    Vec3 _lastSeenAt{0};
    int _crowdIndex = -1;
};

}  // namespace flushpoint
