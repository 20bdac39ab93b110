#pragma once

#include <array>

#include "engine/effects/Camera.h"
#include "engine/effects/Environment.h"

namespace flushpoint {

/// The space that a view-projection matrix sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int plane = 0; plane < 6; ++plane) _planes[plane] = rows[3] + rows[plane / 2] * (plane % 2 ? -1.0f : 1.0f);
    }

    bool Sees(const Bounds& box) const {
        const Vec4 center(box.Center(), 1);
        const Vec3 half = box.Size() * 0.5f;
        return std::ranges::all_of(
            _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
    }

private:
    std::array<Vec4, 6> _planes;
};

/// How this frame looks at the scene.
struct View {
    const Camera& camera;
    const Environment& air;
    Vec3 eye = camera.Position();
    Quat rotation = camera.ViewRotation();
    Mat4 viewProjection = camera.ViewProjection();
    Frustum frustum{viewProjection};
    Vec3 toSun = -(Euler(air.sunAngles.x, air.sunAngles.y, 0) * kForward);

    float Depth(Vec3 point) const { return (viewProjection * Vec4(point, 1)).w; }
    /// How much of something at this point shows through the fog.
    float Clearness(Vec3 point) const { return 1 - Clamp01((Depth(point) - air.fog.x) / (air.fog.y - air.fog.x)); }
};

}  // namespace flushpoint
