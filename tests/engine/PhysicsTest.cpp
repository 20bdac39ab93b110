/*
 * Checks ray and overlap queries, triggers, falling bodies and the character controller in small
 * scenes whose distances can be worked out by hand. Queries are asked straight after a scene is
 * played or changed, with no frame in between, whereas triggers and bodies need frames to act. The
 * character moves at once inside its own Move call. Tests fetch objects by name and compare
 * positions, or the names of the colliders found, with computed values.
 */
#include "engine/StepProbe.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace flushpoint {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far is listed first though it lies farthest along +z, so sorting by distance and by creation
// give different answers. Near hangs under Holder so that it can be moved and hidden through its
// parent.
constexpr const char* kTargets = R"(
children:
  Far: {position: [0, 0, 9], layer: Enemy, components: {CapsuleCollider: }}
  Holder:
    children:
      Near: {position: [0, 0, 3], layer: Enemy, components: {SphereCollider: }}
  Wall: {position: [0, 0, 6], rotation: [0, 45, 0], layer: Map, components: {BoxCollider: {size: [4, 4, 0.2]}}}
)";

// The inner faces of both walls are at 5 - 0.05 = 4.95, and the kerb's top is at 0.15, with its
// near face at x = -3. Concat adds the moving object as one more child.
constexpr const char* kYard = R"(
children:
  Floor: {shape: block, size: [40, 1, 40], position: [0, -0.5, 0], solid: true, static: true}
  North: {shape: block, size: [40, 4, 0.1], position: [0, 2, 5], solid: true, static: true}
  East: {shape: block, size: [0.1, 4, 40], position: [5, 2, 0], solid: true, static: true}
  Kerb: {shape: block, size: [4, 0.15, 4], position: [-5, 0.075, 0], solid: true, static: true}
)";

class EnginePhysics : public ProbeSandbox {
protected:
    Physics& Queries() { return GetWorld().GetPhysics(); }

    static std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        names.reserve(colliders.size());
        for (const Collider* collider : colliders) names.push_back(collider->Self().Name());
        return names;
    }
};

TEST_F(EnginePhysics, RaysHitNearestFirstAndIgnoreWhatTheyStartIn) {
    Play(kTargets);
    std::vector<float> distances;
    for (const RayHit& hit : Queries().RaycastAll(kZero, kForward * 3.0f, 100, LayerMask::All()))
        distances.push_back(hit.distance);
    // The ray's direction has length 3, yet distances come out in world units. The wall's half
    // thickness of 0.1, cut at 45 degrees, is 0.1 / 0.707 = 0.14 along the ray, hence 6 - 0.14 =
    // 5.86.
    EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(0.01f), {2.5f, 5.86f, 8.5f}));

    // Starts in the middle of Near, which is skipped, and passes the wall, which is on another
    // layer.
    const auto hit = Queries().Raycast({0, 0, 3}, kForward, 100, content.Layer("Enemy"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Self().Name(), "Far");
    EXPECT_THAT(hit->normal, IsNearPoint(-kForward, 1e-3f));
    EXPECT_FALSE(Queries().Raycast(kZero, kForward, 2.4f, LayerMask::All()));
    EXPECT_FALSE(Queries().Raycast(kZero, kZero, 100, LayerMask::All()));
}

TEST_F(EnginePhysics, OverlapsAreExactAndInOrderOfCreation) {
    Play(kTargets);
    EXPECT_THAT(NamesOf(Queries().OverlapSphere(kZero, 20, LayerMask::All())), ElementsAre("Far", "Near", "Wall"));
    EXPECT_THAT(NamesOf(Queries().OverlapSphere(kZero, 2.51f, LayerMask::All())), ElementsAre("Near"));
    EXPECT_THAT(Queries().OverlapSphere(kZero, 2.49f, LayerMask::All()), IsEmpty());
    // Both corners lie inside the box round the slanted wall, but it runs through only one.
    EXPECT_THAT(NamesOf(Queries().OverlapBox({1, 0, 5}, Vec3(0.3f), kNoRotation, LayerMask::All())),
                ElementsAre("Wall"));
    EXPECT_THAT(Queries().OverlapBox({1, 0, 7}, Vec3(0.3f), kNoRotation, LayerMask::All()), IsEmpty());
    EXPECT_THAT(NamesOf(Queries().OverlapBox({0, 0, 9}, Vec3(1), kNoRotation, LayerMask::All())), ElementsAre("Far"));
    // The vector holds half sizes: this box reaches down to 0.95, just below the capsule's top at
    // 1, and the one after it only to 1.05.
    EXPECT_THAT(NamesOf(Queries().OverlapBox({0, 1.95f, 9}, Vec3(1), kNoRotation, LayerMask::All())),
                ElementsAre("Far"));
    EXPECT_THAT(Queries().OverlapBox({0, 2.05f, 9}, Vec3(1), kNoRotation, LayerMask::All()), IsEmpty());
}

TEST_F(EnginePhysics, QueriesSeeChangesWithinTheFrame) {
    Play(kTargets);
    // Two places in turn, so that an answer left over from the earlier one would be noticed.
    for (const float x : {50.0f, -50.0f}) {
        At("Holder").SetPosition({x, 0, 0});
        EXPECT_THAT(NamesOf(Queries().OverlapSphere({x, 0, 3}, 1, LayerMask::All())), ElementsAre("Near"));
    }
    At("Holder").SetPosition(kZero);
    At("Holder").SetActive(false);
    EXPECT_THAT(NamesOf(Queries().OverlapSphere(kZero, 99, content.Layer("Enemy"))), ElementsAre("Far"));
}

TEST_F(EnginePhysics, ATriggerCountsWhatIsInsideAndRaisesNoLeaveForTheRemoved) {
    Play(R"(
children:
  Zone: {active: false, components: {BoxCollider: {size: 4, trigger: true}, StepProbe: }}
  Walker: {components: {CapsuleCollider: }}
  Victim: {components: {SphereCollider: }}
)");
    At("Zone").SetActive(true);
    // Drops the lines written by switching the zone on; its start comes with the next frame.
    TakeJournal();
    Run(0.2f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Zone started", "Zone met Walker", "Zone met Victim"));
    At("Walker").SetPosition({9, 0, 0});
    At("Victim").Destroy();
    Run(0.2f);
    // Walker walked out and is reported, but Victim was removed and is not.
    EXPECT_THAT(TakeJournal(), ElementsAre("Zone lost Walker"));

    // The zone goes inactive from inside its own callback, with Walker still in it, and reports no
    // leave for that either.
    On("Zone met Walker", [&] { At("Zone").SetActive(false); });
    At("Walker").SetPosition(kZero);
    Run(0.2f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Zone met Walker", "Zone disabled"));
}

TEST_F(EnginePhysics, ABodyFallsRestsIsBlownAwayAndCanBePlacedByHand) {
    Play(Concat(kYard, "  Crate: {position: [0, 3, 0], components: {BoxCollider: , RigidBody: {mass: 2}}}"));
    Object& crate = At("Crate");
    Run(3);
    EXPECT_THAT(crate.Position(), IsNearPoint(Vec3(0, 0.5f, 0), 0.06f));

    // The blast sits one unit in front of the crate, so it throws it backwards, and its lift sends
    // it up as well.
    Get<RigidBody>("Crate").AddExplosionForce(16, crate.Position() + kForward, 10, 1, ForceMode::Impulse);
    Run(0.4f);
    EXPECT_GT(crate.Position().y, 1.2f);
    EXPECT_LT(crate.Position().z, -1.5f);

    // Placing the object by hand has to move its body too; otherwise the next step would put the
    // crate back.
    crate.SetPosition({0, 10, 0});
    Step();
    EXPECT_THAT(crate.Position(), IsNearPoint(Vec3(0, 10, 0), 0.3f));
    At("Floor").Destroy();
    Run(4);
    EXPECT_LT(crate.Position().y, -5);

    // Made kinematic in mid-fall, it must stop at once and keep its position exactly.
    Get<RigidBody>("Crate").SetKinematic(true);
    const Vec3 frozenAt = crate.Position();
    Run(0.5f);
    EXPECT_EQ(crate.Position(), frozenAt);
}

TEST_F(EnginePhysics, AnUprightBodyDrivenAtAWallStopsThere) {
    Play(Concat(
        kYard, "  Car: {position: [0, 0.6, 0], components: {BoxCollider: , RigidBody: {upright: true}, StepProbe: }}"));
    // The speed is set anew before each physics step, so the car keeps pushing. Free, it would go
    // 50 in 2 seconds; the wall's face at 4.95 less half the box leaves 4.45.
    On("Car physics", [&] { Get<RigidBody>("Car").SetVelocity(kForward * 25.0f); });
    Run(2);
    EXPECT_THAT(At("Car").Position(), IsNearPoint(Vec3(0, 0.6f, 4.45f), 0.15f));
}

TEST_F(EnginePhysics, ACharacterSlidesIntoACornerPassesNoWallAndClimbsAKerb) {
    Play(Concat(kYard, "  Hero: {components: {CharacterController: {center: [0, 1, 0]}}}"));
    auto& hero = Get<CharacterController>("Hero");
    // A single move of 30 would jump far past the thin wall if only its end point were tested.
    hero.Move(kForward * 30.0f);
    EXPECT_THAT(hero.Position(), IsNearPoint(Vec3(0, 0, 4.45f), 0.01f));
    // Already against the north wall, it slides along it until the east wall stops it too. The
    // downward part keeps it on the floor.
    for (int step = 0; step < 100; ++step) hero.Move({0.1f, -0.1f, 0.1f});
    EXPECT_THAT(hero.Position(), IsNearPoint(Vec3(4.45f, 0, 4.45f), 0.01f));
    // Velocity tells how far it really got, not what was asked: in the corner that is nothing.
    EXPECT_EQ(hero.Velocity(), kZero);

    At("Hero").SetPosition(kZero);
    // Fifty moves of 0.1 lead to x = -5, up the kerb's face at -3 and onto its top, although each
    // move also presses down.
    for (int step = 0; step < 50; ++step) hero.Move({-0.1f, -0.05f, 0});
    EXPECT_THAT(hero.Position(), IsNearPoint(Vec3(-5, 0.15f, 0), 0.1f));
}

}  // namespace

}  // namespace flushpoint
