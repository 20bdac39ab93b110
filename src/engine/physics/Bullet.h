#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Volume.h"

namespace flushpoint {

// For this folder only: the rest of the game never sees Bullet.

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// The volume's shape about its own centre.
inline std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    if (volume.radius > 0) return std::make_unique<btCapsuleShape>(volume.radius, volume.half.y * 2);
    return std::make_unique<btBoxShape>(ToBullet(volume.half));
}

}  // namespace flushpoint
