#include "engine/physics/RigidBody.h"
#include "game/level/bosses/missile/MissleBehaviour.h"
#include "game/level/camera/PlayerCameraHandler.h"
#include "support/BossArena.h"
#include "support/Seen.h"

namespace flushpoint {

namespace {

/// A rocket boss's missile over a bare floor with no level camera, and a target with two colliders.
class Missile : public testing::Test, public HeadlessGame {
protected:
    Missile()
        : HeadlessGame({.scene = AddShippedScene("MissileRange", R"(
children:
  Floor: {shape: block, size: [60, 1, 60], position: [0, -0.5, 0], layer: Map, static: true, solid: true}
  Target:
    position: [6, 0, 10]
    layer: Player
    components:
      HealthHandler: {_startHealthAmount: 100}
      SphereCollider: {radius: 0.5, center: [0, 0.5, 0]}
      BoxCollider: {size: 0.6, center: [0, 0.5, 0]}
  Missile: {extends: bosses/rocket/missile, position: [0, 4, 0]}
)")}) {}

    MissleBehaviour& Rocket() { return *Find<MissleBehaviour>(); }
    HealthHandler& Target() { return *FindObject("Target")->Get<HealthHandler>(); }
};

// The template's missile climbs to 10 above its target at 15 a second, hovers 0.45 s, dives and blasts 14 per collider.
TEST_F(Missile, FliesItsWholeCourseAtOneSpeedAndBlastsWithoutALevelCamera) {
    ASSERT_FALSE(PlayerCameraHandler::Instance);
    const Vec3 target = FindObject("Target")->Position();
    Rocket().Fire(target);
    Rocket().Fire({-20, 0, -20});
    const float step = 15.0f / 60;
    Vec3 last = Rocket().Position();
    float longestStep = 0, diveStep = 0;
    int hoverFrames = 0;
    while (Find<MissleBehaviour>()) {
        Step();
        if (!Find<MissleBehaviour>()) break;
        const Vec3 now = Rocket().Position();
        const float moved = Distance(now, last);
        longestStep = std::max(longestStep, moved);
        if (moved == 0) ++hoverFrames;
        if (now.y < target.y + 5 && hoverFrames > 0) diveStep = moved;
        last = now;
        ASSERT_LT(GetWorld().GetTime().game, 10);
    }
    EXPECT_NEAR(longestStep, step, 1e-4f);
    EXPECT_NEAR(diveStep, step, 1e-4f);
    EXPECT_NEAR(hoverFrames, 0.45f * 60, 1.5f);
    EXPECT_LT(Distance(last, target), 0.4f + step);
    EXPECT_EQ(Target().GetHealth(), 100 - 2 * 14);
}

// Where it will strike is marked on the ground as it is fired: over the target's spot, just above the floor, not
// sunk into it.
TEST_F(Missile, MarksWhereItWillStrikeJustAboveTheGround) {
    const Vec3 target = FindObject("Target")->Position();
    Seen before;
    for (Object* object : GetWorld().Top().Children()) before.First(*object);
    Rocket().Fire(target);
    Step();
    int marks = 0;
    for (Object* object : GetWorld().Top().Children()) {
        if (!before.First(*object)) continue;
        ++marks;
        EXPECT_LT(Distance(Flat(object->Position()), Flat(target)), 0.01f) << object->Name();
        EXPECT_GT(object->Position().y, target.y) << object->Name();
        EXPECT_LT(object->Position().y, target.y + 0.2f) << object->Name();
    }
    EXPECT_EQ(marks, 1);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// It flies nose first: up on the climb, and down onto its target on the dive, once it has had a moment to turn.
TEST_F(Missile, PointsWhereItFlies) {
    Rocket().Fire(FindObject("Target")->Position());
    Vec3 last = Rocket().Position();
    // The frames flown since it last set off, and the worst angle between its nose and its way on each leg.
    int flown = 0;
    std::vector<float> worst;
    while (Find<MissleBehaviour>() && GetWorld().GetTime().game < 10) {
        Step();
        if (!Find<MissleBehaviour>()) break;
        const Vec3 way = Rocket().Position() - last;
        last = Rocket().Position();
        if (glm::length(way) == 0) {
            flown = 0;
            continue;
        }
        if (flown++ == 0) worst.push_back(0);
        // Half a turn takes a third of a second.
        if (flown > 25) worst.back() = std::max(worst.back(), Angle(Rocket().Self().Forward(), way));
    }
    ASSERT_EQ(worst.size(), 2u) << "a climb and a dive";
    EXPECT_LT(worst[0], 5) << "climbing";
    EXPECT_LT(worst[1], 5) << "diving";
}

}  // namespace

}  // namespace flushpoint
