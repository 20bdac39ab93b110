/*
 * Carries a body's pose and velocity into Bullet before a step and back out after it. BeginStep
 * takes the object's state, joining or leaving the world as needed, EndStep reads the result, and
 * Show places the object between the last two poses. `_shown` is the pose last given to or taken
 * from the object, so a difference from it means that the game moved the object by hand.
 */
#include "engine/physics/RigidBodyState.h"

#include "engine/physics/Collider.h"

namespace flushpoint {

void RigidBodyState::Join(btDynamicsWorld& world, Collider* collider) {
    // The old body must be out of the world and gone before the shape that it points to is
    // replaced.
    Leave();
    const Volume volume = collider ? collider->WorldVolume() : Volume{.center = _owner.Position(), .radius = 0.5f};
    _shape = ShapeOf(volume);
    _shapedLike = collider;
    _offset = glm::conjugate(_owner.Rotation()) * (volume.center - _owner.Position());
    _previous = _current = _shown = {_owner.Position(), _owner.Rotation()};

    btVector3 inertia;
    _shape->calculateLocalInertia(_owner._mass, inertia);
    _body = std::make_unique<btRigidBody>(_owner._mass, nullptr, _shape.get(), inertia);
    _body->setWorldTransform(ToBullet(volume.center, volume.rotation));
    _body->setFriction(_owner._friction);
    _body->setRestitution(_owner._bounce);
    _body->setDamping(_owner._drag, 0.3f);
    // The velocity is set anew before each step, and a body that Bullet had put to sleep would not
    // follow it.
    _body->setActivationState(DISABLE_DEACTIVATION);
    if (_owner._upright) {
        _body->setAngularFactor(0);
        _body->setLinearFactor({1, 0, 1});
    }
    _world = &world;
    world.addRigidBody(_body.get(), static_cast<int>(LayerMask::Of(_owner.Self().Layer()).bits),
                       collider ? static_cast<int>(_owner._collidesWith.bits) : 0);
    // Has to come after addRigidBody, which gives the body the world's own gravity.
    _body->setGravity({0, _owner._gravity ? -9.81f : 0, 0});
}

void RigidBodyState::Leave() {
    if (_body) _world->removeRigidBody(_body.get());
    _body.reset();
}

void RigidBodyState::TakeHandMoves() {
    const Vec3 position = _owner.Position();
    const Quat rotation = _owner.Rotation();
    // Both poses move along, or Show would sweep the object from its old place to the new one.
    // Position and rotation are told apart, so turning an object by hand leaves its motion smooth.
    if (!IsAt(position, _shown.position)) _previous.position = _current.position = _shown.position = position;
    if (rotation != _shown.rotation) _previous.rotation = _current.rotation = _shown.rotation = rotation;
}

std::optional<Bounds> RigidBodyState::BeginStep(btDynamicsWorld& world) {
    Collider* collider = _owner.Self().Get<Collider>().Get();
    if (collider && (!collider->IsLive() || collider->IsTrigger())) collider = nullptr;
    const bool nothingCanMoveIt = !collider && !_owner._gravity && _owner._velocity == kZero && _owner._spin == kZero;
    // Once out of the world, the body joins again in the first step for which this no longer
    // holds.
    if (_owner._kinematic || nothingCanMoveIt) {
        Leave();
        return std::nullopt;
    }
    if (!_body || collider != _shapedLike) Join(world, collider);

    TakeHandMoves();
    // Bullet's position is the middle of the shape, not the object's own. The step starts from
    // `_current`, not from the pose in between that is on show.
    _body->setCenterOfMassTransform(ToBullet(_current.position + _current.rotation * _offset, _current.rotation));
    _body->setLinearVelocity(ToBullet(_owner._velocity));
    _body->setAngularVelocity(ToBullet(_owner._spin));
    btVector3 min;
    btVector3 max;
    _body->getAabb(min, max);
    // At 10 units a second and a step of, say, 0.02 seconds, this is 0.2 + 0.2 = 0.4 on every
    // side.
    const float reach = glm::length(_owner._velocity) * Time::kPhysicsStep + 0.2f;
    return Bounds{FromBullet(min) - reach, FromBullet(max) + reach};
}

void RigidBodyState::EndStep() {
    if (!_body) return;
    _previous = _current;
    if (!_owner._upright) _current.rotation = FromBullet(_body->getOrientation());
    // Takes off the offset that BeginStep added, turned by the new rotation, which is why the
    // rotation is read first.
    _current.position = FromBullet(_body->getCenterOfMassPosition()) - _current.rotation * _offset;
    if (_owner._upright) _current.position.y = _previous.position.y;
    _owner._velocity = FromBullet(_body->getLinearVelocity());
    _owner._spin = FromBullet(_body->getAngularVelocity());
    Show(1);
}

void RigidBodyState::Show(float fraction) {
    if (!_body || _owner._kinematic) return;
    TakeHandMoves();
    // Between x = 2 and x = 4, a fraction of 0.25 shows 2.5.
    _shown.position = Lerp(_previous.position, _current.position, fraction);
    _owner.Self().SetPosition(_shown.position);
    if (_owner._upright) return;
    _shown.rotation = Lerp(_previous.rotation, _current.rotation, fraction);
    _owner.Self().SetRotation(_shown.rotation);
}

}  // namespace flushpoint
