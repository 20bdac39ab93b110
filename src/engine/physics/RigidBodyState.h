#pragma once

#include <optional>

#include "engine/physics/Bullet.h"
#include "engine/physics/RigidBody.h"

namespace flushpoint {

/// A body's counterpart in Bullet, kept in step with its object.
class RigidBodyState {
public:
    explicit RigidBodyState(RigidBody& owner) : _owner(owner) {}

    /// Hands Bullet the body as the game left it. Gives the space it may reach in this step, if it is free to move.
    std::optional<Bounds> BeginStep(btDynamicsWorld& world);
    void EndStep();
    void Show(float fraction);
    void Leave();

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    void Join(btDynamicsWorld& world, Collider* collider);
    void TakeHandMoves();

    RigidBody& _owner;
    btDynamicsWorld* _world = nullptr;
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btRigidBody> _body;
    const Collider* _shapedLike = nullptr;
    /// From the object to the middle of its shape, in the object's axes.
    Vec3 _offset{0};
    Pose _previous;
    Pose _current;
    Pose _shown;
};

}  // namespace flushpoint
