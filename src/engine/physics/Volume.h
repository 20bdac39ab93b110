#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace flushpoint {

/// A box with rounded edges, placed in the world. A sphere has no core, a capsule an upright line, a box no radius.
struct Volume {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    /// Half the size of the core.
    Vec3 half{0};
    float radius = 0;

    struct Gap {
        /// Negative inside.
        float distance;
        /// The way out of the volume.
        Vec3 normal;
    };

    Bounds Box() const;
    Gap GapTo(Vec3 point) const;
    /// The narrowest gap to a line between two points.
    Gap GapTo(Vec3 from, Vec3 to) const;
    bool Overlaps(const Volume& other) const;
    /// How far a ray with a direction of length 1 travels to the surface. A ray that starts inside hits nothing.
    std::optional<Gap> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
};

}  // namespace flushpoint
