#pragma once

#include <memory>

#include "engine/content/Type.h"

namespace flushpoint {

class RigidBodyState;

enum class ForceMode {
    /// Pushes for the length of one physics step.
    Force,
    Impulse,
};

/// Lets forces move its object, with the shape of the object's own collider. The game may still place it by hand.
class RigidBody : public Component {
public:
    static void Describe(Type<RigidBody>& type);
    RigidBody();
    ~RigidBody() override;

    /// A kinematic body goes only where it is put, and ignores forces.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 impulse);
    /// Pushes away from the centre, less the farther off it is. The upward modifier lowers where the push comes from.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

private:
    friend class Physics;
    friend class RigidBodyState;

    void JoinEngine() final;
    void LeaveEngine() final;

    float _mass = 1;
    float _friction = 0.6f;
    float _bounce = 0.2f;
    float _drag = 0;
    bool _gravity = true;
    bool _kinematic = false;
    /// Slides along the ground without tipping, turning or rising.
    bool _upright = false;
    LayerMask _collidesWith = LayerMask::All();

    Vec3 _velocity{0};
    /// Radians a second.
    Vec3 _spin{0};
    std::unique_ptr<RigidBodyState> _state;
};

}  // namespace flushpoint
