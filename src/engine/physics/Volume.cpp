/*
 * Measures gaps, overlaps and ray hits for a box core grown by a radius. Points and directions are
 * turned into the volume's own axes, where the core is a plain box, and normals are turned back.
 * The gap to a point is the base: the gap to a line searches with it, and a ray against a rounded
 * volume advances by it. Bullet is needed only when both cores have a size.
 */
#include "engine/physics/Volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Bullet.h"

namespace flushpoint {

namespace {

constexpr float kTouching = 1e-4f;

Vec3 ClosestInCore(const Volume& volume, Vec3 point) {
    const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
    return volume.center + volume.rotation * glm::clamp(local, -volume.half, volume.half);
}

// Cuts the ray with the three pairs of faces: it is inside from the last entry to the first exit.
// For a box of half size 1 at the origin, a ray from x = -5 along +x enters at 4 and leaves at 6,
// with the normal -x.
std::optional<Volume::Gap> RaycastBox(const Volume& box, Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 from = glm::conjugate(box.rotation) * (origin - box.center);
    const Vec3 along = glm::conjugate(box.rotation) * direction;
    Volume::Gap entry{0, kZero};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the faces never crosses this pair, and dividing by its direction would blow
        // up. It misses if it runs outside them; otherwise this axis sets no limit.
        if (std::abs(along[axis]) < 1e-8f) {
            if (std::abs(from[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float side = along[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * box.half[axis] - from[axis]) / along[axis];
        if (near >= entry.distance) {
            entry = {near, kZero};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * box.half[axis] - from[axis]) / along[axis]);
    }
    // Entry starts at 0 and exit at the greatest distance, so this also drops boxes behind the
    // origin or too far off.
    if (entry.distance > exit) return std::nullopt;
    return Volume::Gap{entry.distance, box.rotation * entry.normal};
}

}  // namespace

Bounds Volume::Box() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned half axis adds its share: a cube of half size 1 turned by 45 degrees about z
    // reaches 1.41 along x.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
    return {center - reach, center + reach};
}

Volume::Gap Volume::GapTo(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 outside = local - glm::clamp(local, -half, half);
    if (const float distance = glm::length(outside); distance > 1e-6f) {
        return {distance - radius, rotation * (outside / distance)};
    }
    // Inside the core the way out is through the nearest face. With half (2, 1, 3) and a point at
    // (1.5, 0, 0) the depths are 0.5, 1 and 3, so it leaves along +x.
    const Vec3 depth = half - glm::abs(local);
    const int axis = depth.x <= depth.y && depth.x <= depth.z ? 0 : depth.y <= depth.z ? 1 : 2;
    Vec3 normal = kZero;
    normal[axis] = local[axis] < 0 ? -1 : 1;
    return {-depth[axis] - radius, rotation * normal};
}

Volume::Gap Volume::GapTo(Vec3 from, Vec3 to) const {
    // The distance to a convex volume has a single minimum along a line.
    for (int round = 0; round < 18; ++round) {
        // Each round drops the third at the worse end. After 18 rounds some 0.0007 of the line is
        // left, or 7 thousandths of a line of 10.
        const Vec3 third = (to - from) / 3.0f;
        if (GapTo(from + third).distance <= GapTo(to - third).distance) {
            to -= third;
        } else {
            from += third;
        }
    }
    return GapTo(from);
}

bool Volume::Overlaps(const Volume& other) const {
    const float reach = radius + other.radius;
    // A core that is a single point needs no solver. The small extra lets volumes that just touch
    // count as overlapping.
    if (half == kZero) return SquaredLength(ClosestInCore(other, center) - center) <= reach * reach + 1e-9f;
    if (other.half == kZero) return other.Overlaps(*this);

    btBoxShape core(ToBullet(half));
    btBoxShape otherCore(ToBullet(other.half));
    // Box shapes have a margin by default; at zero, the gap is between the cores alone and the
    // radii are added by `reach`.
    core.setMargin(0);
    otherCore.setMargin(0);
    btGjkEpaSolver2::sResults gap;
    const bool apart = btGjkEpaSolver2::Distance(&core, ToBullet(kZero, rotation), &otherCore,
                                                 ToBullet(other.center - center, other.rotation), {1, 0, 0}, gap);
    return !apart || gap.distance <= reach;
}

std::optional<Volume::Gap> Volume::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    if (GapTo(origin).distance < 0) return std::nullopt;
    if (radius == 0) return RaycastBox(*this, origin, direction, maxDistance);

    // Step to the plane that touches the nearest point: a convex volume lies wholly behind it.
    float travelled = 0;
    for (int round = 0; round < 32 && travelled <= maxDistance; ++round) {
        const Gap gap = GapTo(origin + direction * travelled);
        // On a curved surface the steps only creep closer, so a tiny gap has to count as arrival.
        if (gap.distance < kTouching) return Gap{travelled, gap.normal};
        const float approach = -glm::dot(direction, gap.normal);
        // Moving along the plane or away from it, the ray can never reach what lies behind it.
        // Otherwise a slanted ray steps farther: a gap of 2 at an approach of 0.5 is 4 along the
        // ray.
        if (approach <= 0) break;
        travelled += gap.distance / approach;
    }
    return std::nullopt;
}

}  // namespace flushpoint
