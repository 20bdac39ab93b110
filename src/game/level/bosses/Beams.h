#pragma once

#include <limits>

#include "engine/physics/Physics.h"

namespace flushpoint {

/// The first thing on the layers that an endless ray from one point through another meets: the nearest, since a beam
/// stops at what is in its way. Taking whichever hit a physics query happens to list first would let a beam land on a
/// far wall behind the floor, or on the floor behind the hero.
inline std::optional<RayHit> CastBeam(Physics& physics, Vec3 from, Vec3 through, LayerMask layers) {
    return physics.Raycast(from, Normalized(through - from), std::numeric_limits<float>::infinity(), layers);
}

/// Where that ray lands; the world's origin if it meets nothing.
inline Vec3 BeamEnd(Physics& physics, Vec3 from, Vec3 through, LayerMask layers) {
    const std::optional<RayHit> hit = CastBeam(physics, from, through, layers);
    return hit ? hit->point : kZero;
}

}  // namespace flushpoint
