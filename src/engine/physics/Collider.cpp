/*
 * Files a collider with Physics while it is joined to the engine and works out each shape's volume
 * in the world. Physics keeps a copy of that volume, so a change of place or shape has to go
 * through WhenMoved, which marks the copy for renewal before the next query.
 */
#include "engine/physics/Collider.h"

#include "engine/effects/Gizmos.h"
#include "engine/physics/Physics.h"

namespace flushpoint {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

void Collider::Describe(Type<Collider>& type) {
    DescribeEnabled(type);
    type.Field("center", &Collider::_center);
    type.Field("trigger", &Collider::_trigger);
    type.Field("notices", &Collider::_notices);
}

void Collider::JoinEngine() {
    WatchMoves();
    GetPhysics().Add(*this);
}

void Collider::LeaveEngine() { GetPhysics().Remove(*this); }

void Collider::WhenMoved() {
    // There is no leaf before joining or after leaving, and then there is no copy to renew.
    if (_leaf) GetPhysics().MarkStale(*this);
}

void Collider::DrawGizmos(Gizmos& gizmos) const {
    if (Self().IsStatic()) return;
    const Volume volume = WorldVolume();
    gizmos.WireBox(volume.center, (volume.half + volume.radius) * 2.0f, volume.rotation, Gizmos::kGreen);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Inherit<Collider>();
    type.Field("size", &BoxCollider::_size);
}

// The absolute value lets a negative size give the same box as a positive one.
Volume BoxCollider::WorldVolume() const { return {WorldCenter(), Rotation(), glm::abs(_size) * Self().Scale() * 0.5f}; }

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &SphereCollider::_radius);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = Self().Scale();
    // A sphere cannot stretch, so the largest scale decides: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    return {WorldCenter(), Rotation(), kZero, _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Inherit<Collider>();
    type.Field("radius", &CapsuleCollider::_radius);
    type.Field("height", &CapsuleCollider::_height);
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = Self().Scale();
    const float radius = _radius * std::max(scale.x, scale.z);
    // Half is the straight middle without the caps. Height 2 and radius 0.5 leave 0.5; a height of
    // 1 or less leaves 0, a plain sphere.
    return {WorldCenter(), Rotation(), kUp * std::max(0.0f, _height * scale.y / 2 - radius), radius};
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    WhenMoved();
}

}  // namespace flushpoint
