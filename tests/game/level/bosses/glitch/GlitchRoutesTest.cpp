/*
 * Checks the generated glitch routes against figures computed independently here. A table pairs
 * each fixed figure's generator with its formula, and one test walks the table point by point
 * while another pins the starting points to hand-worked numbers. The random routes are checked by
 * replaying their draws from a second generator with the same seed, so the order of draws is part
 * of what is tested. The last test covers the curve between route points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/level/bosses/glitch/GlitchRoutes.h"

namespace flushpoint {

namespace {

constexpr float kPiFloat = 3.1415927f;
// No coordinate is zero and no two are equal, so a route that dropped the centre or swapped x and
// z would miss its expected points.
constexpr Vec3 kCenter{3, 0.9f, 31};

/// Each figure worked out again from its formula, in single precision and in the formula's own order.
struct Figure {
    const char* name;
    std::function<GlitchRoute(const GlitchRoutes&)> generate;
    // Counts the points the formula yields; a closed figure's route has one more, so the rose's
    // 100 points make a route of 101.
    int points;
    bool closed;
    // The result's y holds the world's z, as the height is checked separately.
    std::function<Vec2(float i)> point;
};

std::vector<Figure> Figures() {
    // The formulas copy these by value, because they are called after this function has returned.
    const float px = kCenter.x, pz = kCenter.z;
    return {
        {"rose", [](const GlitchRoutes& r) { return r.GenerateRoseRoute(5, 5); }, 100, true,
         [=](float i) {
             const float theta = ((i * kPiFloat) * 2) / 100;
             const float rho = std::cos(theta * 5) * 5.0f;
             return Vec2(px + std::cos(theta) * rho, pz + std::sin(theta) * rho);
         }},
        {"spiral", [](const GlitchRoutes& r) { return r.GenerateSpiralRoute(); }, 20, false,
         [=](float i) {
             // A quarter turn per point while the radius grows by 0.25: point 4 has made one full
             // turn and lies 0.5 + 1 = 1.5 from the spiral's middle, which is 3 to the side of the
             // centre.
             const float a = (i * kPiFloat) * 0.5f;
             const float rho = i * 0.25f + 0.5f;
             return Vec2((px - 3) + rho * std::cos(a), pz + rho * std::sin(a));
         }},
        {"lemniscate", [](const GlitchRoutes& r) { return r.GenerateLemniscateRoute(); }, 50, true,
         [=](float i) {
             // One full turn over the 50 points. At point 25 t is pi, both sines vanish and the
             // figure is back at its crossing, (px - 5, pz).
             const float t = (i / 50 + i / 50) * kPiFloat;
             return Vec2((px - 5) + 5 * std::sin(t), pz + std::cos(t) * (5 * std::sin(t)));
         }},
        {"epicycloid", [](const GlitchRoutes& r) { return r.GenerateEpicycloidRoute(5, 1, 3); }, 100, true,
         [=](float i) {
             const float theta = (((i * kPiFloat) * 2) / 100) * 3;
             const float q = (5.0f + 1.0f) / 1.0f;
             return Vec2(px + ((5.0f + 1.0f) * std::cos(theta) - std::cos(q * theta) * 1.0f),
                         pz + ((5.0f + 1.0f) * std::sin(theta) - std::sin(q * theta) * 1.0f));
         }},
        {"spirograph", [](const GlitchRoutes& r) { return r.GenerateSpirographRoute(8, 1, 4); }, 100, true,
         [=](float i) {
             const float theta = ((i * kPiFloat) * 2) / 100;
             const float q = (8.0f - 1.0f) / 1.0f;
             return Vec2(px + ((8.0f - 1.0f) * std::cos(theta) + std::cos(q * theta) * 4.0f),
                         pz + ((8.0f - 1.0f) * std::sin(theta) - std::sin(q * theta) * 4.0f));
         }},
        {"butterfly", [](const GlitchRoutes& r) { return r.GenerateButterflyRoute(); }, 30, true,
         [=](float i) {
             const float theta = ((i * kPiFloat) * 2) / 30;
             // Not periodic over one turn: at point 30 the last term would be sin(pi / 6) to the
             // fifth, 0.03125, instead of 0. The route must therefore end on a copy of its first
             // point, not on a recomputed one.
             const float rho =
                 (std::exp(std::cos(theta)) - 2 * std::cos(4 * theta)) - std::pow(std::sin(theta / 12), 5.0f);
             return Vec2(px + std::sin(theta) * rho, pz + std::cos(theta) * rho);
         }},
    };
}

TEST(GlitchRoutes, EachFigureFollowsItsFormulaAtTheRouteHeight) {
    // The seed does not enter the expected values, which depend on the centre and the arguments
    // alone.
    Random random(7);
    const GlitchRoutes routes{kCenter, random};
    for (const Figure& figure : Figures()) {
        SCOPED_TRACE(figure.name);
        const GlitchRoute route = figure.generate(routes);
        ASSERT_EQ(route.size(), static_cast<std::size_t>(figure.points + (figure.closed ? 1 : 0)));
        for (int i = 0; i < figure.points; ++i) {
            const Vec2 expected = figure.point(static_cast<float>(i));
            EXPECT_NEAR(route[i].x, expected.x, 1e-4f) << "point " << i;
            EXPECT_NEAR(route[i].z, expected.y, 1e-4f) << "point " << i;
            EXPECT_EQ(route[i].y, kCenter.y);
        }
        if (figure.closed) {
            EXPECT_EQ(route.back(), route.front());
        }
    }
}

// Worked by hand, so that a slip shared by the code and the formulas above still shows.
TEST(GlitchRoutes, FiguresStartWhereTheirFormulasSay) {
    Random random(7);
    const GlitchRoutes routes{kCenter, random};
    const auto start = [](const GlitchRoute& route) { return Vec2(route[0].x - kCenter.x, route[0].z - kCenter.z); };
    // At point 0 each angle is 0, so sines drop out and cosines are 1: the spiral gives -3 + 0.5,
    // the epicycloid 6 - 1 and the spirograph 7 + 4.
    EXPECT_NEAR(start(routes.GenerateRoseRoute(5, 5)).x, 5, 1e-5f);
    EXPECT_NEAR(start(routes.GenerateSpiralRoute()).x, -2.5f, 1e-5f);
    EXPECT_NEAR(start(routes.GenerateLemniscateRoute()).x, -5, 1e-5f);
    EXPECT_NEAR(start(routes.GenerateEpicycloidRoute(5, 1, 3)).x, 5, 1e-5f);
    EXPECT_NEAR(start(routes.GenerateSpirographRoute(8, 1, 4)).x, 11, 1e-5f);
    // Read from y, the z offset, since the butterfly puts its cosine on z.
    EXPECT_NEAR(start(routes.GenerateButterflyRoute()).y, std::exp(1.0f) - 2, 1e-5f);
    // Halfway round, the epicycloid's rolling circle has turned three times six half turns: (-6 - 1, 0).
    const GlitchRoute epicycloid = routes.GenerateEpicycloidRoute(5, 1, 1);
    EXPECT_NEAR(epicycloid[50].x - kCenter.x, -7, 1e-4f);
    EXPECT_NEAR(epicycloid[50].z - kCenter.z, 0, 1e-4f);
    // The rose's petals all reach 5 from the hero, and its middle passes through the hero.
    for (const Vec3& point : routes.GenerateRoseRoute(5, 5)) EXPECT_LE(Distance(point, kCenter), 5 + 1e-4f);
}

TEST(GlitchRoutes, TheTriangleWaveDrawsItsAmplitudeFrequencyAndLengthInThatOrder) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        // Two generators with one seed yield the same numbers, so an extra or reordered draw in
        // the route shows up as wrong points.
        Random drawn(seed), replay(seed);
        const GlitchRoute route = GlitchRoutes{kCenter, drawn}.GenerateTriangleWaveRoute();
        const auto amplitude = static_cast<float>(replay.Range(1, 5));
        const auto frequency = static_cast<float>(replay.Range(1, 4));
        const auto length = static_cast<float>(replay.Range(10, 20));
        ASSERT_EQ(route.size(), 30u);
        for (int i = 0; i < 30; ++i) {
            // The frequency cancels in s * frequency, so it squeezes the wave's width and not its
            // number of swings. With length 10 and frequency 2, s grows by pi / 6 a point and the
            // phase by pi / 3; at amplitude 3, point 1 then lies 2 off the centre line.
            const float s = ((length * kPiFloat) / frequency) * static_cast<float>(i) / 30;
            EXPECT_NEAR(route[i].x, (kCenter.x - 3) + s, 1e-4f);
            EXPECT_NEAR(route[i].z, kCenter.z + (2 * amplitude / kPiFloat) * std::asin(std::sin(s * frequency)), 1e-4f);
            EXPECT_LE(std::abs(route[i].z - kCenter.z), amplitude + 1e-4f);
        }
    }
}

TEST(GlitchRoutes, TheRandomRouteDartsThroughTheHerosSpot) {
    struct Case {
        int least, most;
        std::size_t lowest, highest;
    };
    // The upper bound is left out, so 4 and 9 allow 4 to 8 points. Equal bounds give just that
    // count, and 0 and 1 still give one point, the centre.
    for (const Case& bounds : {Case{4, 9, 4, 8}, Case{6, 6, 6, 6}, Case{0, 1, 1, 1}}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            const GlitchRoute route = GlitchRoutes{kCenter, random}.GenerateRandomRoute(bounds.least, bounds.most, 5);
            ASSERT_GE(route.size(), bounds.lowest);
            ASSERT_LE(route.size(), bounds.highest);
            for (std::size_t i = 0; i < route.size(); ++i) {
                if (i % 2 == 0) {
                    EXPECT_EQ(route[i], kCenter);
                }
                EXPECT_EQ(route[i].y, kCenter.y);
                EXPECT_LE(std::abs(route[i].x - kCenter.x), 5);
                EXPECT_LE(std::abs(route[i].z - kCenter.z), 5);
            }
        }
    }
}

// Its odd points scatter about the hero's spot by the count drawn first, then across and then along, each point's own.
TEST(GlitchRoutes, TheRandomRoutesOddPointsAreDrawnAcrossThenAlong) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random drawn(seed), replay(seed);
        const GlitchRoute route = GlitchRoutes{kCenter, drawn}.GenerateRandomRoute(4, 9, 5);
        ASSERT_EQ(route.size(), static_cast<std::size_t>(replay.Range(4, 9)));
        // Even points are the centre and must use up no draws, or the replay would fall out of
        // step.
        for (std::size_t i = 1; i < route.size(); i += 2) {
            // Drawn in separate statements, because C++ does not fix the order in which a call's
            // arguments are evaluated.
            const float across = replay.Range(-5.0f, 5.0f);
            const float along = replay.Range(-5.0f, 5.0f);
            EXPECT_EQ(route[i], kCenter + Vec3(across, 0, along)) << seed << " " << i;
        }
    }
}

TEST(GlitchRoutes, TheCurveRunsFromTheSecondPointToTheThird) {
    // The outer two points only bend the curve; it passes through the inner two.
    const Vec3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 1}, p3{4, 0, 1};
    EXPECT_EQ(CalculateCatmullRomPoint(0, p0, p1, p2, p3), p1);
    EXPECT_EQ(CalculateCatmullRomPoint(1, p0, p1, p2, p3), p2);
    // 0.5 * (2p1 + (p2 - p0)/2 + (2p0 - 5p1 + 4p2 - p3)/4 + (-p0 + 3p1 - 3p2 + p3)/8)
    const Vec3 middle = CalculateCatmullRomPoint(0.5f, p0, p1, p2, p3);
    // Comes to 0.5 * (3 - 0.25 + 0.125) = 1.4375, and z below to 0.5 * (0.5 + 0.75 - 0.25) = 0.5.
    EXPECT_NEAR(middle.x, 0.5f * (2 + 1 + (-5 + 8 - 4) / 4.0f + (3 - 6 + 4) / 8.0f), 1e-6f);
    EXPECT_NEAR(middle.z, 0.5f * (0 + 0.5f + (4 - 1) / 4.0f + (-3 + 1) / 8.0f), 1e-6f);
}

}  // namespace

}  // namespace flushpoint
