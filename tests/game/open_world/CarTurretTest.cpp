#include <cmath>

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/car/CarGunShootHandler.h"
#include "support/Sandbox.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// The shipped turret on a bare mount, aiming along +z, and one target to its right.
class Turret : public ShippedSandbox {
protected:
    /// How far the aim turns in a second.
    float TurnToward(Vec3 target, bool walled, const char* layer = "Enemy") {
        Place(target, walled, layer);
        const float yaw = EulerAngles(At("Gun/Lead").Rotation()).y;
        Run(1);
        return EulerAngles(At("Gun/Lead").Rotation()).y - yaw;
    }

    void Place(Vec3 target, bool walled, const char* layer = "Enemy") {
        Play(Concat(
            R"(
children:
  Services: {extends: services/all}
  Mount: {position: [0, 1, 0]}
  Screen:
    components: {Canvas: {}}
    children: {Look: {components: {InputArea: {}}}}
  Gun:
    extends: open_world/gun
    components:
      GunRotationHandler: {_inputArea: /Screen/Look, _gunPosition: /Mount}
  Target:
    layer: )",
            layer, R"(
    position: [)",
            target.x, ", ", target.y, ", ", target.z, R"(]
    components:
      HealthHandler: {_startHealthAmount: 100000}
      BoxCollider: {size: [1, 2, 1]}
)",
            walled ? "  Wall: {layer: Map, position: [0, 1, 6], components: {BoxCollider: {size: [8, 4, 0.5]}}}" : ""));
        Step();
    }
};

// It helps onto the monsters only: a barricade or wreck by the road, which the saw cuts through, never drags the beam
// off a boss that the gunner is aiming at.
TEST_F(Turret, TheAutoAimTurnsOnlyTowardAMonsterInItsConeThatNoWallHides) {
    // The cone opens 50 degrees in all, so 25 to either side.
    const struct {
        const char* what;
        Vec3 target;
        bool walled;
        const char* layer;
        bool turns;
    } cases[] = {
        {"14 degrees off", {3, 1, 12}, false, "Enemy", true},
        {"behind a wall", {3, 1, 12}, true, "Enemy", false},
        {"40 degrees off", {8, 1, 9.5f}, false, "Enemy", false},
        {"an obstacle 14 degrees off", {3, 1, 12}, false, "Obstacle", false},
    };
    for (const auto& row : cases) {
        const float turned = TurnToward(row.target, row.walled, row.layer);
        if (row.turns) {
            EXPECT_GT(turned, 10) << row.what;
        } else {
            EXPECT_NEAR(turned, 0, 0.01f) << row.what;
        }
    }
}

// The auto-aim turns the shorter way to a target on either side and comes to rest on it.
TEST_F(Turret, TheAutoAimSettlesOnATargetOnEitherSide) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        const Vec3 target{3 * side, 1, 12};
        Place(target, false);
        const float start = EulerAngles(At("Gun/Lead").Rotation()).y;
        Run(0.2f);
        EXPECT_GT((EulerAngles(At("Gun/Lead").Rotation()).y - start) * side, 0) << "it turns toward the target";
        Run(3);
        const Vec3 aim = At("Gun/Lead").Forward();
        const Vec3 toTarget = target - At("Gun/Lead").Position();
        EXPECT_LT(Angle(Flat(aim), Flat(toTarget)), 1);
    }
}

// Turned nearly a whole turn round by hand, to stop just past a target, the aim's angle has run on far from the
// target's; the auto-aim still turns the short way back to it, not on round the long way.
TEST_F(Turret, AfterNearlyAWholeTurnByHandTheAutoAimStillTurnsTheShortWay) {
    Place({3, 1, 12}, false);
    const auto perPixel = static_cast<float>(Tuned(At("Gun"), "GunRotationHandler", "_sensitivity"));
    ASSERT_GT(perPixel, 0);
    // Round to the left, away from the target, a little at a time, to stop some 20 degrees to the right of ahead.
    const Vec2 middle = GetWorld().GetDisplay().size * 0.5f;
    const int strokes = static_cast<int>(std::ceil(340 / perPixel / 200));
    const float stroke = 340 / perPixel / static_cast<float>(strokes);
    for (int each = 0; each < strokes; ++each) {
        GetHands().Down(2, middle + Vec2(100, 0));
        Step();
        GetHands().Move(2, middle + Vec2(100 - stroke, 0));
        Step();
        GetHands().Up(2, middle + Vec2(100 - stroke, 0));
        Step();
    }
    Run(1.5f);
    const Vec3 toTarget = Vec3(3, 1, 12) - At("Gun/Lead").Position();
    EXPECT_LT(Angle(Flat(At("Gun/Lead").Forward()), Flat(toTarget)), 1);
}

// The beam stops at the first wall: a target straight ahead behind one takes no harm and the beam stays dark. A
// barricade is shot like a monster, though the auto-aim leaves it be.
TEST_F(Turret, TheBeamHurtsATargetAheadButNotThroughAWall) {
    for (const char* layer : {"Enemy", "Obstacle"}) {
        for (const bool walled : {false, true}) {
            SCOPED_TRACE(Concat(layer, walled ? " behind a wall" : ""));
            Place({0, 1, 12}, walled, layer);
            const HealthHandler& target = Get<HealthHandler>("Target");
            Run(2);
            EXPECT_EQ(target.GetHealth() < target.GetMaxHealth(), !walled);
            EXPECT_EQ(Get<CarGunShootHandler>("Gun").IsEnemyHitted(), !walled);
        }
    }
}

// The muzzle glows, the spark at the far end shows and the beam reaches out only while the beam is on a target; when
// the target goes, all three go out, and come back with the next target.
TEST_F(Turret, TheMuzzleGlowsOnlyWhileTheBeamIsOnATarget) {
    Place({0, 1, 12}, false);
    const ParticleSystem& muzzle = Get<ParticleSystem>("Gun/Lead/Muzzle");
    const auto reach = [&] {
        const LineRenderer& beam = Get<LineRenderer>("Gun/Beam");
        return Distance(beam.points.at(0), beam.points.at(1));
    };
    for (int target = 0; target < 2; ++target) {
        SCOPED_TRACE(target);
        Run(1);
        EXPECT_TRUE(muzzle.IsPlaying());
        EXPECT_TRUE(At("Gun/Hit").IsActive());
        EXPECT_GT(reach(), 8);
        const Vec3 spot = At("Target").Position();
        At("Target").SetPosition(spot + Vec3(0, 50, 0));
        Run(0.5f);
        EXPECT_FALSE(muzzle.IsPlaying());
        EXPECT_FALSE(At("Gun/Hit").IsActive());
        EXPECT_LT(reach(), 0.01f);
        At("Target").SetPosition(spot);
    }
}

}  // namespace

}  // namespace flushpoint
