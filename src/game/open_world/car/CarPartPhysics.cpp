/*
 * Holds a part out of the simulation, collider off and body kinematic, until Explode unparents it
 * and pushes it away.
 */
#include "game/open_world/car/CarPartPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace flushpoint {

REGISTER_COMPONENT(CarPartPhysics);

void CarPartPhysics::Describe(Type<CarPartPhysics>& type) {
    type.Field("_collider", &CarPartPhysics::_collider);
    type.Field("_rigidbody", &CarPartPhysics::_rigidbody);
}

void CarPartPhysics::WhenCreated() {
    _collider->SetEnabled(false);
    _rigidbody->SetKinematic(true);
}

void CarPartPhysics::Explode(float force, Vec3 point, float radius) {
    Self().SetParent({});
    _collider->SetEnabled(true);
    // Must come before the force, since a kinematic body does not react to forces.
    _rigidbody->SetKinematic(false);
    _rigidbody->AddExplosionForce(force, point, radius);
}

}  // namespace flushpoint
