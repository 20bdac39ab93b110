#include <gmock/gmock.h>

#include "engine/effects/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Renderer.h"
#include "game/common/HealthHandler.h"
#include "game/common/HurtMarks.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/robot/player/RobotBehaviour.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

/// The three who carry hurt marks on their screens: the hero on the route, the car on its road, the robot in the city.
class HurtMarksOfEach : public testing::Test, public HeadlessGame {
public:
    using HeadlessGame::Run;

protected:
    HurtMarksOfEach() : HeadlessGame({.scene = "Level1", .prefs = ProfileFor("Car1")}) {}

    struct Victim {
        const char* scene;
        HealthHandler& (*health)(World&);
    };
    static constexpr std::array kVictims{
        Victim{"Level1",
               [](World& world) -> HealthHandler& { return world.Find<PlayerBehaviour>()->GetHealthHandler(); }},
        Victim{"Car1",
               [](World& world) -> HealthHandler& { return world.Find<CarAgentHandler>()->GetHealthHandler(); }},
        Victim{
            "Robot",
            [](World& world) -> HealthHandler& { return *world.Find<RobotBehaviour>()->Self().Get<HealthHandler>(); }},
    };

    /// Ahead of the camera and a little below the middle of the view.
    static constexpr Vec3 kInView{0, -1, 8};

    HurtMarks& Marks() { return *Find<HurtMarks>(); }
    /// A point placed as the camera sees it: x to the right, y up, z ahead.
    Vec3 FromCamera(Vec3 offset) {
        const Camera& camera = *Camera::Main(GetWorld());
        return camera.Position() + camera.Rotation() * offset;
    }
    Object& ThingAt(Vec3 fromCamera) {
        Object& thing = GetWorld().CreateObject("Cause");
        thing.SetPosition(FromCamera(fromCamera));
        return thing;
    }
    std::vector<HurtMarks::Edge> Lit() {
        std::vector<HurtMarks::Edge> lit;
        for (const HurtMarks::Edge edge : {HurtMarks::Left, HurtMarks::Right, HurtMarks::Top, HurtMarks::Bottom}) {
            if (Marks().Shows(edge)) lit.push_back(edge);
        }
        return lit;
    }
};

// The mark points at what the hit says it came from, never at something else that looks as if it could hurt: a thing
// with health stands in plain view in every case. A cause with its place or a shape on the screen needs no mark, but a
// beam from off the screen does not show who sent it; a hit from nowhere in particular marks nothing.
TEST_F(HurtMarksOfEach, AnEdgeGlowsTowardTheCauseOfAHitOnlyWhenItIsOffTheScreen) {
    struct Case {
        const char* cause;
        std::optional<HurtMarks::Edge> edge;
        std::function<DamageSource()> source;
    };
    const std::vector<Case> cases{
        {"a thing in view", std::nullopt, [this] { return DamageSource(ThingAt(kInView)); }},
        {"a thing behind", HurtMarks::Bottom,
         [this] {
             return DamageSource(ThingAt({0, -1, -6}));
         }},
        {"a thing below the frame, between the camera and the one hurt", HurtMarks::Bottom,
         [this] {
             return DamageSource(ThingAt({0, -4, 1.5f}));
         }},
        {"a thing far right", HurtMarks::Right,
         [this] {
             return DamageSource(ThingAt({30, 0, 6}));
         }},
        {"a thing far left", HurtMarks::Left,
         [this] {
             return DamageSource(ThingAt({-30, 0, 6}));
         }},
        {"a thing high above", HurtMarks::Top,
         [this] {
             return DamageSource(ThingAt({0, 30, 6}));
         }},
        {"a point far left", HurtMarks::Left,
         [this] {
             return DamageSource(FromCamera({-30, 0, 6}));
         }},
        {"a point in view", std::nullopt, [this] { return DamageSource(FromCamera(kInView)); }},
        {"nowhere in particular", std::nullopt, [] { return DamageSource(); }},
        {"a big thing off to the right with its side in view", std::nullopt,
         [this] {
             Object& big = ThingAt({30, 0, 8});
             big.Add<MeshRenderer>().size = {56, 2, 2};
             return DamageSource(big);
         }},
        {"a thing off to the right whose beam reaches into view", HurtMarks::Right,
         [this] {
             Object& emitter = ThingAt({30, 0, 6});
             emitter.Add<LineRenderer>().points = std::vector{emitter.Position(), FromCamera(kInView)};
             return DamageSource(emitter);
         }},
        {"a thing off to the right that is gone by the time of the hit", std::nullopt,
         [this] {
             Object& gone = ThingAt({30, 0, 6});
             const DamageSource source(gone);
             gone.Destroy();
             Step();
             return source;
         }},
    };
    for (const Victim& victim : kVictims) {
        for (const Case& test : cases) {
            Load(victim.scene);
            HealthHandler& health = victim.health(GetWorld());
            GetWorld().CreateObject("Bystander").Add<HealthHandler>().Self().SetPosition(FromCamera(kInView));
            health.ApplyDamage(1, test.source());
            Step();
            const std::vector<HurtMarks::Edge> expected =
                test.edge ? std::vector{*test.edge} : std::vector<HurtMarks::Edge>{};
            EXPECT_EQ(Lit(), expected) << victim.scene << ", hit from " << test.cause;
            if (!test.edge) continue;
            Run(2);
            EXPECT_FALSE(Marks().Shows(*test.edge))
                << victim.scene << ", hit from " << test.cause << ": the glow fades";
        }
    }
}

// A blow that kills outright comes through the same way as a hit.
TEST_F(HurtMarksOfEach, AKillFromOffTheScreenMarksItsEdge) {
    for (const Victim& victim : kVictims) {
        Load(victim.scene);
        victim.health(GetWorld()).Kill(ThingAt({30, 0, 6}));
        Step();
        EXPECT_EQ(Lit(), std::vector{HurtMarks::Right}) << victim.scene;
    }
}

// Left to play, each is soon hurt for real, and the hit names what dealt it: a living thing, not the one hurt.
TEST_F(HurtMarksOfEach, AHitInPlayNamesWhatDealtIt) {
    for (const Victim& victim : kVictims) {
        Load(victim.scene);
        HealthHandler& health = victim.health(GetWorld());
        const int full = health.GetHealth();
        ASSERT_TRUE(RunUntil([&] { return health.GetHealth() < full; }, 120)) << victim.scene;
        const Object* dealer = health.LastSource().object.Get();
        ASSERT_TRUE(dealer) << victim.scene;
        const Ref<HealthHandler> itsHealth = dealer->GetInParent<HealthHandler>();
        EXPECT_TRUE(itsHealth && itsHealth.Get() != &health) << victim.scene << ", hit by " << dealer->Name();
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A thing in front of the camera but just past one edge of the screen lights that edge, the one on its side of the
// middle of the view; one behind the camera but more to a side than behind lights the edge of that side.
TEST_F(HurtMarksOfEach, AThingOffTheScreenLightsTheEdgeOnItsSide) {
    constexpr float kDepth = 8;
    struct Case {
        const char* where;
        /// Where it stands from the camera, given half the view's width and height at that depth.
        Vec3 (*place)(Vec2 half);
        HurtMarks::Edge edge;
    };
    const std::array cases{
        Case{"a little left", [](Vec2 half) { return Vec3(-1.5f * half.x, 0, kDepth); }, HurtMarks::Left},
        Case{"a little right", [](Vec2 half) { return Vec3(1.5f * half.x, 0, kDepth); }, HurtMarks::Right},
        Case{"a little above", [](Vec2 half) { return Vec3(0, 1.5f * half.y, kDepth); }, HurtMarks::Top},
        Case{"a little below", [](Vec2 half) { return Vec3(0, -1.5f * half.y, kDepth); }, HurtMarks::Bottom},
        Case{"behind, to the left", [](Vec2) { return Vec3(-7, -1, -3); }, HurtMarks::Left},
        Case{"behind, to the right", [](Vec2) { return Vec3(7, -1, -3); }, HurtMarks::Right},
    };
    for (const Victim& victim : kVictims) {
        for (const Case& test : cases) {
            Load(victim.scene);
            const Camera& camera = *Camera::Main(GetWorld());
            const Vec2 screen = GetWorld().GetDisplay().size;
            const float high = kDepth * std::tan(glm::radians(camera.fieldOfView / 2));
            Object& cause = ThingAt(test.place({high * screen.x / screen.y, high}));
            const Vec3 seen = camera.WorldToScreen(cause.Position());
            ASSERT_TRUE(seen.z < 0 || seen.x < 0 || seen.y < 0 || seen.x > screen.x || seen.y > screen.y)
                << victim.scene << ", " << test.where;
            victim.health(GetWorld()).ApplyDamage(1, DamageSource(cause));
            Step();
            EXPECT_EQ(Lit(), std::vector{test.edge}) << victim.scene << ", hit from " << test.where;
        }
    }
}

}  // namespace

}  // namespace flushpoint
