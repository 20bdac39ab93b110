#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class InputHandler;
class RigidBody;

/// Turns the arena's joystick into the hero's velocity: up walks toward the boss, sideways circles it.
class PlayerBossFightMovementHandler : public Component {
public:
    static void Describe(Type<PlayerBossFightMovementHandler>& type);

    bool IsMoving() const { return _isMoving; }
    void SetMoving(bool moving) { _moving = moving; }
    /// The velocity is this times the length of a physics step: 250 makes 5 units a second.
    float Speed() const { return _calculatedSpeed; }
    /// Only its direction.
    Vec3 GetCurrentVelocity() const { return Normalized(_currentVelocity); }

private:
    void WhenStarted() override;
    void EachPhysicsStep() override;

    float _movingSpeed = 0;
    Ref<RigidBody> _rigidbody;
    Ref<InputHandler> _inputHandler;
    Vec3 _currentVelocity{0};
    bool _isMoving = false;
    bool _moving = false;
    float _calculatedSpeed = 0;
    Vec3 _lastKnownDirection = kForward;
    /// This near the world's origin the hero cannot stop.
    float _minDistanceFromCenter = 0.1f;
};

}  // namespace flushpoint
