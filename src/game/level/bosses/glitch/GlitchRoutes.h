#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace flushpoint {

/// The control points of a curve. The curve runs from the second to the last but one.
using GlitchRoute = std::vector<Vec3>;

/// The figures that the glitch flies, laid out level around a centre.
struct GlitchRoutes {
    Vec3 center;
    Random& random;

    /// Darts to and fro through the centre. The upper count is never drawn.
    GlitchRoute GenerateRandomRoute(int minPointCount, int maxPointCount, float offset) const;
    Vec3 CreateRoutePoint(int index, float offset) const;
    GlitchRoute GenerateRoseRoute(int petalCount, float radius) const;
    GlitchRoute GenerateSpiralRoute() const;
    GlitchRoute GenerateLemniscateRoute() const;
    GlitchRoute GenerateTriangleWaveRoute() const;
    GlitchRoute GenerateEpicycloidRoute(float fixedRadius, float rollingRadius, int loops) const;
    GlitchRoute GenerateSpirographRoute(float fixedRadius, float rollingRadius, float penDistance) const;
    GlitchRoute GenerateButterflyRoute() const;
};

/// Gives `p1` at 0 and `p2` at 1.
Vec3 CalculateCatmullRomPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

}  // namespace flushpoint
