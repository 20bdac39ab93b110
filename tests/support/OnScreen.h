#pragma once

#include <optional>

#include "engine/effects/Camera.h"
#include "engine/ui/Layout.h"

namespace flushpoint {

/// Where a point of the world shows on the screen, in pixels from the bottom left.
inline Vec2 OnScreen(World& world, Vec3 point) {
    const Vec4 clip = Camera::Main(world)->ViewProjection() * Vec4(point, 1);
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * world.GetDisplay().size;
}

/// A box of the screen, in pixels from the bottom left.
struct ScreenBox {
    Vec2 min{1e9f};
    Vec2 max{-1e9f};

    void Add(Vec2 pixel) {
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    bool Meets(const ScreenBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// Where an interface object shows on the screen, a floating one as the camera sees it; nothing while it is hidden,
/// nor while a floating one is behind the camera or too close to it to be drawn.
inline std::optional<ScreenBox> BoxOf(World& world, const Object& object) {
    for (const Placement& placement : LayOut(world, true)) {
        if (placement.object != &object) continue;
        ScreenBox box;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec4 point = placement.matrix * Vec4(corner * placement.size * 0.5f, 0, 1);
            const Vec4 clip = Camera::Main(world)->ViewProjection() * point;
            if (placement.inWorld && clip.w < Camera::Main(world)->nearPlane) return std::nullopt;
            box.Add(placement.inWorld ? OnScreen(world, Vec3(point)) : Vec2(point));
        }
        return box;
    }
    return std::nullopt;
}

}  // namespace flushpoint
