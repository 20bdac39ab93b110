/*
 * Turns pushes on a body into changes of its velocity and spin. The push methods only alter
 * `_velocity` and `_spin`, which RigidBodyState hands to Bullet before a step and overwrites after
 * it. Physics learns of the body through JoinEngine and drops it through LeaveEngine.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBodyState.h"

namespace flushpoint {

REGISTER_COMPONENT(RigidBody);

namespace {

constexpr float kFastestSpin = 14;

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::_mass).Above(0);
    type.Field("friction", &RigidBody::_friction);
    type.Field("bounce", &RigidBody::_bounce);
    type.Field("drag", &RigidBody::_drag);
    type.Field("gravity", &RigidBody::_gravity);
    type.Field("kinematic", &RigidBody::_kinematic);
    type.Field("upright", &RigidBody::_upright);
    type.Field("collidesWith", &RigidBody::_collidesWith);
}

RigidBody::RigidBody() : _state(std::make_unique<RigidBodyState>(*this)) {}

RigidBody::~RigidBody() = default;

void RigidBody::JoinEngine() { GetPhysics().Add(*this); }

void RigidBody::LeaveEngine() { GetPhysics().Remove(*this); }

void RigidBody::AddImpulse(Vec3 impulse) {
    if (!_kinematic) _velocity += impulse / _mass;
}

// Every body resists turning like a ball one unit across, which is all that flying debris needs.
void RigidBody::AddTorqueImpulse(Vec3 impulse) {
    // The limit is on the length of the whole spin, in radians a second. With mass 2, an impulse
    // of 1 adds 1 / 0.2 = 5.
    if (!_kinematic) _spin = MoveToward(kZero, _spin + impulse / (0.1f * _mass), kFastestSpin);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwards, ForceMode mode) {
    // At 4 units from the centre of a radius of 10, 0.6 of the force is left; from 10 on, nothing.
    // A radius of 0 pushes fully at any distance.
    const float falloff = radius > 0 ? 1 - Clamp01(Distance(Position(), center) / radius) : 1;
    // The modifier bends only the direction, while the falloff keeps the true centre.
    const Vec3 away = Normalized(Position() - center + kUp * upwards);
    const float strength = force * falloff * (mode == ForceMode::Force ? Time::kPhysicsStep : 1);
    const Vec3 impulse = (away == kZero ? kUp : away) * strength;
    AddImpulse(impulse);
    // A blast never hits dead centre.
    AddTorqueImpulse(glm::cross(GetRandom().OnSphere() * 0.08f, impulse));
}

}  // namespace flushpoint
