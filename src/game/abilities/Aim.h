#pragma once

#include <vector>

#include "engine/effects/Camera.h"
#include "engine/physics/Physics.h"
#include "game/common/HealthHandler.h"
#include "game/common/Targets.h"

namespace flushpoint {

/// The component of that type on each collider's object, so an object with two colliders is listed twice.
template <class T>
std::vector<Ref<T>> OwnersOf(const std::vector<Collider*>& colliders) {
    std::vector<Ref<T>> owners;
    for (const Collider* collider : colliders) {
        if (const Ref<T> owner = collider->Self().Get<T>()) owners.push_back(owner);
    }
    return owners;
}

/// Likewise, without the dead.
template <class T = HealthHandler>
std::vector<Ref<T>> LivingOf(const std::vector<Collider*>& colliders) {
    std::vector<Ref<T>> living = OwnersOf<T>(colliders);
    std::erase_if(living, [](const Ref<T>& owner) { return !IsAlive(*owner); });
    return living;
}

template <class T = HealthHandler>
std::vector<Ref<T>> LivingAround(const Component& seeker, float range, LayerMask layers) {
    return LivingOf<T>(seeker.GetPhysics().OverlapSphere(seeker.Position(), range, layers));
}

inline Ref<HealthHandler> NearestLiving(const Component& seeker, float range, LayerMask layers) {
    return Nearest(LivingAround(seeker, range, layers), seeker.Position());
}

/// Turns the object to look at another, rolling as little as it can.
inline void Face(Object& object, const Object& other) { object.LookAt(other.Position(), object.Up()); }

inline void StepToward(Object& object, Vec3 goal, float maxStep) {
    object.SetPosition(MoveToward(object.Position(), goal, maxStep));
}

inline void Shrink(Object& object, float maxStep) {
    object.SetLocalScale(MoveToward(object.LocalScale(), kZero, maxStep));
}

}  // namespace flushpoint
