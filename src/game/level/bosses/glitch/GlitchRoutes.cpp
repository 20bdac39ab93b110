/*
 * Builds the control points of the glitch's flight paths. All figures but the random one are
 * functions from a number or an angle to x and z, which Open and Closed sample at one height. The
 * points are then read four neighbours at a time by CalculateCatmullRomPoint, so a route of fewer
 * than four makes no curve.
 */
#include "game/level/bosses/glitch/GlitchRoutes.h"

#include <cmath>

#include "engine/core/Log.h"

namespace flushpoint {

namespace {

/// Takes each point's x and z from its number.
template <class Figure>
GlitchRoute Open(int count, float height, Figure figure) {
    GlitchRoute route;
    for (int index = 0; index < count; ++index) {
        const Vec2 point = figure(static_cast<float>(index));
        route.emplace_back(point.x, height, point.y);
    }
    return route;
}

/// Takes them from an angle that goes once round, and ends where it began.
template <class Figure>
GlitchRoute Closed(int count, float height, Figure figure) {
    GlitchRoute route = Open(count, height, [&](float i) { return figure(i * kPi * 2 / static_cast<float>(count)); });
    // The samples stop one step short of the full turn, so the first point is repeated to close
    // the figure. The count must be at least 1.
    route.push_back(route.front());
    return route;
}

}  // namespace

GlitchRoute GlitchRoutes::GenerateRandomRoute(int minPointCount, int maxPointCount, float offset) const {
    const int count = std::max(1, random.Range(minPointCount, maxPointCount));
    GlitchRoute route;
    for (int index = 0; index < count; ++index) route.push_back(CreateRoutePoint(index, offset));
    return route;
}

Vec3 GlitchRoutes::CreateRoutePoint(int index, float offset) const {
    // The curve leaves out the first and last point, so 7 points fly from one random point through
    // the centre to a second, and through the centre again to a third.
    if (index % 2 == 0) return center;
    const float x = random.Range(-offset, offset);
    return center + Vec3(x, 0, random.Range(-offset, offset));
}

GlitchRoute GlitchRoutes::GenerateRoseRoute(int petalCount, float radius) const {
    return Closed(100, center.y, [&](float angle) {
        // A negative reach lands on the opposite side: with 5 petals and a radius of 5, the sample
        // at 36 degrees has a reach of -5 and lies at 216.
        const float reach = std::cos(angle * static_cast<float>(petalCount)) * radius;
        return Vec2(center.x + std::cos(angle) * reach, center.z + std::sin(angle) * reach);
    });
}

GlitchRoute GlitchRoutes::GenerateSpiralRoute() const {
    Log::Debug("spiral");
    return Open(20, center.y, [&](float i) {
        const float angle = i * kPi * 0.5f;
        // Each point is a quarter turn on, so 20 points make 4.75 turns while the reach grows from
        // 0.5 to 5.25.
        const float reach = i * 0.25f + 0.5f;
        return Vec2(center.x - 3 + reach * std::cos(angle), center.z + reach * std::sin(angle));
    });
}

GlitchRoute GlitchRoutes::GenerateLemniscateRoute() const {
    Log::Debug("lemniscate");
    GlitchRoute route = Open(50, center.y, [&](float i) {
        // The two equal shares add up to one full turn. The figure crosses itself 5 units to the
        // -x side of the centre, and the tip of its +x lobe touches the centre.
        const float angle = (i / 50 + i / 50) * kPi;
        const float reach = 5 * std::sin(angle);
        return Vec2(center.x - 5 + reach, center.z + std::cos(angle) * reach);
    });
    route.push_back(route.front());
    return route;
}

GlitchRoute GlitchRoutes::GenerateTriangleWaveRoute() const {
    Log::Debug("triangle");
    const auto amplitude = static_cast<float>(random.Range(1, 5));
    const auto frequency = static_cast<float>(random.Range(1, 4));
    const auto halfWaves = static_cast<float>(random.Range(10, 20));
    return Open(30, center.y, [&](float i) {
        // The frequency cancels out inside the sine and changes only the length: 10 half waves at
        // frequency 2 reach about 15.2 units. The arcsine stays within half a pi, which the factor
        // below scales to plus or minus the amplitude.
        const float along = halfWaves * kPi / frequency * i / 30;
        return Vec2(center.x - 3 + along, center.z + 2 * amplitude / kPi * std::asin(std::sin(along * frequency)));
    });
}

GlitchRoute GlitchRoutes::GenerateEpicycloidRoute(float fixedRadius, float rollingRadius, int loops) const {
    Log::Debug("epicycloid");
    const float orbit = fixedRadius + rollingRadius;
    return Closed(100, center.y, [&](float share) {
        const float angle = share * static_cast<float>(loops);
        // The ends meet if loops * orbit / rollingRadius is a whole number: 3 loops with radii 5
        // and 1 give 18.
        const float spin = orbit / rollingRadius * angle;
        return Vec2(center.x + (orbit * std::cos(angle) - std::cos(spin) * rollingRadius),
                    center.z + (orbit * std::sin(angle) - std::sin(spin) * rollingRadius));
    });
}

GlitchRoute GlitchRoutes::GenerateSpirographRoute(float fixedRadius, float rollingRadius, float penDistance) const {
    Log::Debug("spirograph");
    const float orbit = fixedRadius - rollingRadius;
    return Closed(100, center.y, [&](float angle) {
        // Radii 8 and 1 with a pen distance of 4 give an orbit of 7, so the figure keeps between 3
        // and 11 units from the centre.
        const float spin = orbit / rollingRadius * angle;
        return Vec2(center.x + (orbit * std::cos(angle) + std::cos(spin) * penDistance),
                    center.z + (orbit * std::sin(angle) - std::sin(spin) * penDistance));
    });
}

GlitchRoute GlitchRoutes::GenerateButterflyRoute() const {
    Log::Debug("butterfly");
    return Closed(30, center.y, [&](float angle) {
        const float reach = std::exp(std::cos(angle)) - 2 * std::cos(4 * angle) - std::pow(std::sin(angle / 12), 5.0f);
        return Vec2(center.x + std::sin(angle) * reach, center.z + std::cos(angle) * reach);
    });
}

// The slope at p1 is half of p2 - p0, and the piece before ends with the same slope, so joints are
// smooth. The curve can swing past its points: 0, 1, 1, 0 gives 1.125 at t = 0.5.
Vec3 CalculateCatmullRomPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * (t * t * t));
}

}  // namespace flushpoint
