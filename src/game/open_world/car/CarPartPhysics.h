#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Collider;
class RigidBody;

/// A body part that rides on the car until the car blows apart, then flies off on its own.
class CarPartPhysics : public Component {
public:
    static void Describe(Type<CarPartPhysics>& type);

    void Explode(float force, Vec3 point, float radius);

private:
    void WhenCreated() override;

    Ref<Collider> _collider;
    Ref<RigidBody> _rigidbody;
};

}  // namespace flushpoint
