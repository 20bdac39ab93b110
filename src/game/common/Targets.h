#pragma once

#include <limits>

#include "engine/physics/Physics.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Which of two equally near candidates wins.
enum class Tie { First, Last };

/// The component nearest to a point among those that pass the test. The list holds pointers or `Ref`s.
template <class List, class Test>
auto Nearest(const List& candidates, Vec3 from, Tie tie, Test passes) {
    Ref<std::remove_reference_t<decltype(*candidates.front())>> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& candidate : candidates) {
        if (!candidate || !passes(*candidate)) continue;
        const float distance = Distance(from, candidate->Position());
        if (distance > shortest || (distance == shortest && tie == Tie::First)) continue;
        shortest = distance;
        nearest = *candidate;
    }
    return nearest;
}

template <class List>
auto Nearest(const List& candidates, Vec3 from, Tie tie = Tie::First) {
    return Nearest(candidates, from, tie, [](const Component&) { return true; });
}

/// Whether the component's object has health that is not dead.
bool IsAlive(const Component& component);

/// What overlaps a box of the collider's size at its object's position and rotation; centre and scale play no part.
std::vector<Collider*> OverlapBoxOf(const BoxCollider& box, LayerMask layers);

/// Hurts each collider's health, so an object with two colliders is hurt twice.
void DamageAll(const std::vector<Collider*>& colliders, int damage, const DamageSource& source = {});

}  // namespace flushpoint
