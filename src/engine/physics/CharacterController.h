#pragma once

#include "engine/physics/Collider.h"

namespace flushpoint {

/// A capsule that goes where it is told, sliding along what is in the way and riding over low steps. No gravity.
class CharacterController : public CapsuleCollider {
public:
    static void Describe(Type<CharacterController>& type);

    void Move(Vec3 displacement);
    /// How fast the last `Move` really took it.
    Vec3 Velocity() const { return _velocity; }

private:
    LayerMask _collidesWith = LayerMask::All();
    float _slopeLimit = 50;
    Vec3 _velocity{0};
};

}  // namespace flushpoint
