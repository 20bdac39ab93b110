#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/effects/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Layout.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/blockposts/BlockpostHandler.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/open_world/car/CarCheckpointRespawner.h"
#include "game/open_world/car/RobotPartPickUpHandler.h"
#include "game/services/voice/SubtitleVisual.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// The first car level as shipped, from the save of a player who has just reached it.
class CarLevel : public testing::Test, public HeadlessGame {
public:
    using HeadlessGame::Run;

protected:
    explicit CarLevel(Vec2 window = {1280, 720})
        : HeadlessGame({.scene = "Car1", .prefs = ProfileFor("Car1"), .window = window}) {}

    Object& At(std::string_view path) { return *GetWorld().Top().Find(path); }
    CarAgentHandler& Car() { return *Find<CarAgentHandler>(); }

    /// Points in a row across the car's way, six metres apart.
    std::vector<Ref<Object>> FightPoints(int count) {
        std::vector<Ref<Object>> points;
        for (int i = 0; i < count; ++i) {
            Object& point = GetWorld().CreateObject("Point" + std::to_string(i));
            point.SetPosition(Car().Position() + Vec3(static_cast<float>(i) * 6 - 12, 0, 25));
            points.push_back(point);
        }
        return points;
    }

    /// The sight marker is drawn over this point of the world.
    // The marker is 64 pixels across and shows whole: on the point when the view shows it, else waiting at the edge
    // on its side.
    void ExpectSightAt(Vec3 point) {
        const Vec3 expected = Camera::Main(GetWorld())->WorldToScreen(point);
        const Vec2 screen = GetWorld().GetDisplay().size;
        const bool inView =
            expected.x >= 32 && expected.y >= 32 && expected.x <= screen.x - 32 && expected.y <= screen.y - 32;
        for (const Placement& placement : LayOut(GetWorld(), false)) {
            if (placement.object->Name() != "Sight") continue;
            const Vec2 centre = placement.matrix * Vec4(0, 0, 0, 1);
            if (inView) {
                EXPECT_NEAR(centre.x, expected.x, 1);
                EXPECT_NEAR(centre.y, expected.y, 1);
            } else {
                const Vec2 edge = glm::clamp(Vec2(expected), Vec2(32), screen - 32.0f);
                EXPECT_TRUE(std::abs(centre.x - edge.x) < 1 || std::abs(centre.y - edge.y) < 1)
                    << centre.x << " " << centre.y;
                EXPECT_GT(glm::dot(centre - screen * 0.5f, Vec2(expected) - screen * 0.5f), 0);
            }
            return;
        }
        ADD_FAILURE() << "no sight on the screen";
    }

    int NearestOf(const std::vector<Ref<Object>>& points) {
        int nearest = 0;
        for (int i = 1; i < static_cast<int>(points.size()); ++i) {
            if (Distance(Car().Position(), points[i]->Position()) <
                Distance(Car().Position(), points[nearest]->Position())) {
                nearest = i;
            }
        }
        return nearest;
    }
};

TEST_F(CarLevel, AFightStartsAtTheMiddlePointAndSwitchesWeaveBackAndForth) {
    const struct {
        int count;
        int first;
        std::vector<int> weave;
    } cases[] = {
        {1, 0, {0, 0}},  // nowhere to go: the request does nothing
        {2, 0, {1, 0, 1}}, {3, 1, {2, 1, 0, 1}}, {4, 1, {2, 3, 2, 1, 0, 1}}, {5, 2, {3, 4, 3}},
    };
    for (const auto& each : cases) {
        Load("Car1");
        // The clip that weaves the car in the level would switch on its own.
        Car().Self().Get<Animator>()->SetEnabled(false);
        const std::vector<Ref<Object>> points = FightPoints(each.count);
        Car().StartFight(*At("Blockpost").Get<BlockpostHandler>(), points, At("Blockpost/RobotPart"));
        EXPECT_TRUE(Car().IsInFightMode());
        Run(5);
        EXPECT_EQ(NearestOf(points), each.first) << each.count << " points";
        std::vector<int> weave;
        for (std::size_t i = 0; i < each.weave.size(); ++i) {
            Car().SwitchFightPoint();
            Run(2.5f);
            weave.push_back(NearestOf(points));
        }
        EXPECT_EQ(weave, each.weave) << each.count << " points";
    }
}

TEST_F(CarLevel, ASwitchFromAfarIsLost) {
    Car().Self().Get<Animator>()->SetEnabled(false);
    const std::vector<Ref<Object>> points = FightPoints(3);
    Car().StartFight(*At("Blockpost").Get<BlockpostHandler>(), points, At("Blockpost/RobotPart"));
    Step();
    Car().SwitchFightPoint();  // still 25 metres off
    Run(5);
    EXPECT_EQ(NearestOf(points), 1);
}

TEST_F(CarLevel, ABossBeatenBeforeTheCarComesSendsItStraightToThePart) {
    // A car that was wrecked starts again at the checkpoint, short of the blockpost.
    Find<CarCheckpointRespawner>()->Respawn();
    Load("Car1");
    At("Blockpost/Boss").Get<HealthHandler>()->Kill();
    std::vector<std::string> events;
    Car().OnRouteCompleted.Attach(this, [&] { events.emplace_back("route completed"); });
    Car().OnFightStarted.Attach(this, [&] { events.emplace_back("fight started"); });
    Car().OnFightEnded.Attach(this, [&] { events.emplace_back("fight ended"); });
    Car().OnRobotPartPickedUp.Attach(this, [&] { events.emplace_back("part picked up"); });
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 20));
    EXPECT_EQ(events, (std::vector<std::string>{"route completed", "fight started", "fight ended"}));
    EXPECT_FALSE(Car().IsInFightMode());
    EXPECT_TRUE(Car().Self().Get<RobotPartPickUpHandler>()->IsActive());

    const Ref<Object> part = At("Blockpost/RobotPart");
    const Quat door = At("Door").LocalRotation();
    ASSERT_TRUE(RunUntil([&] { return events.size() == 4; }, 30));
    EXPECT_FALSE(part);
    EXPECT_TRUE(IsSameRotation(At("Door").LocalRotation(), door));
    EXPECT_FALSE(Car().IsInFightMode());
}

TEST_F(CarLevel, ObstaclesGrowTougherWithThePlayerLevel) {
    for (const auto& [level, health] : {std::pair{0, 60}, {3, 78}, {7, 102}}) {
        Prefs().Set("PlayerLevel42342423423", level);
        Load("Car1");
        Run(0.1f);
        EXPECT_EQ(At("Barricade1").Get<HealthHandler>()->GetHealth(), health) << "level " << level;
    }
}

TEST_F(CarLevel, AWreckKilledTwiceLeapsOnceAndIsGone) {
    const auto leap = [&](int kills) {
        Load("Car1");
        Run(0.1f);
        Object& wreck = At("Wreck1");
        for (int i = 0; i < kills; ++i) wreck.Get<HealthHandler>()->Kill();
        Step();
        const Vec3 velocity = wreck.Get<RigidBody>()->Velocity();
        Run(3);
        EXPECT_FALSE(GetWorld().Top().Find("Wreck1"));
        return velocity;
    };
    const Vec3 once = leap(1);
    EXPECT_GT(once.y, 1);
    EXPECT_NEAR(leap(2).y, once.y, 0.3f) << "one leap, not two";
}

TEST_F(CarLevel, ABeamOnSomethingWithoutHealthHurtsNothing) {
    Run(0.5f);
    // A barricade stripped of its health, put across the beam.
    Object& barricade = At("Barricade1");
    barricade.Get<HealthHandler>()->Remove();
    const Object& muzzle = At("Gun/Muzzle");
    barricade.SetPosition(muzzle.Position() + muzzle.Forward() * 6.0f - Vec3(0, 0.8f, 0));
    barricade.SetRotation(YawRotation(muzzle.Forward()));
    Run(1);
    EXPECT_FALSE(At("Gun/Hit").IsActive());
    EXPECT_TRUE(GetWorld().Top().Find("Barricade1"));
}

/// A player's stroke and the beam's bites are the same at any frame rate: a second's slow stroke on a stopped car, its
/// steps coming two to a frame, then three seconds of beam on a tough barricade. The stroke is upward, since the
/// auto-aim may hold the yaw.
TEST(CarTurret, TurnsAndBitesAlikeAtEveryFrameRate) {
    struct Result {
        float turn;
        int bitten;
    };
    std::map<int, Result> results;
    for (const int fps : {20, 30, 60}) {
        HeadlessGame game({.scene = "Car1", .prefs = ProfileFor("Car1"), .fps = fps});
        World& world = game.GetWorld();
        game.Run(0.5f);
        world.Find<CarAgentHandler>()->Self().Get<NavMeshAgent>()->SetStopped(true);
        const Object& lead = *world.Top().Find("Gun/Lead");
        const float pitch = EulerAngles(lead.Rotation()).x;
        Vec2 finger = world.GetDisplay().size * 0.5f;
        game.GetHands().Down(3, finger);
        game.Step();
        const float step = 30.0f / static_cast<float>(fps);  // a steady 60 pixels a second
        for (int frame = 0; frame < fps; ++frame) {
            for (int move = 0; move < 2; ++move) game.GetHands().Move(3, finger += Vec2(0, step));
            game.Step();
        }
        game.GetHands().Up(3, finger);
        game.Step();
        const float turn = std::abs(EulerAngles(lead.Rotation()).x - pitch);

        Object& barricade = *world.Top().Find("Barricade1");
        const Ref<HealthHandler> health = barricade.Get<HealthHandler>();
        health->SetHealth(100000);
        const Object& muzzle = *world.Top().Find("Gun/Muzzle");
        barricade.SetPosition(muzzle.Position() + muzzle.Forward() * 6.0f - Vec3(0, 0.8f, 0));
        barricade.SetRotation(YawRotation(muzzle.Forward()));
        game.Step();
        const int before = health->GetHealth();
        game.Run(3);
        results[fps] = {turn, before - health->GetHealth()};
    }
    for (const auto& [fps, result] : results) {
        EXPECT_NEAR(result.turn, results[60].turn, 0.01f) << fps << " fps";
        EXPECT_GT(result.turn, 5) << fps << " fps";
        // The same bites in three seconds, give or take the one that falls due on the edge.
        EXPECT_NEAR(result.bitten, results[60].bitten, 9) << fps << " fps";
        EXPECT_GT(result.bitten, 100) << fps << " fps";
    }
}

/// The marker is drawn where the aim meets the ground, whatever the size and shape of the window.
class SightAtWindowSize : public CarLevel, public testing::WithParamInterface<Vec2> {
protected:
    SightAtWindowSize() : CarLevel(GetParam()) {}
};

TEST_P(SightAtWindowSize, StaysOnTarget) {
    Run(0.5f);
    // Held still, so that the view the marker was placed for is the view of the picture.
    Car().Self().Get<NavMeshAgent>()->SetStopped(true);
    // Drag down to lower the aim onto the road ahead.
    GetHands().Down(3, GetWorld().GetDisplay().size * 0.5f);
    Step();
    GetHands().Move(3, GetWorld().GetDisplay().size * 0.5f - Vec2(0, 60));
    Step();
    GetHands().Up(3, GetWorld().GetDisplay().size * 0.5f - Vec2(0, 60));
    Run(0.3f);
    const Object& lead = At("Gun/Lead");
    const std::optional<RayHit> ground =
        GetWorld().GetPhysics().Raycast(lead.Position(), lead.Forward(), 70, GetWorld().GetContent().Layer("Map"));
    ASSERT_TRUE(ground);
    ExpectSightAt(ground->point);
}

// Aimed at the open sky, the marker stands at the far end of the aim, ahead of the turret.
TEST_F(CarLevel, AimedAtNothingTheSightStandsAtTheFarEndOfTheAim) {
    Run(0.5f);
    Car().Self().Get<NavMeshAgent>()->SetStopped(true);
    const Vec2 middle = GetWorld().GetDisplay().size * 0.5f;
    GetHands().Down(3, middle);
    Step();
    GetHands().Move(3, middle + Vec2(0, 400));
    Step();
    GetHands().Up(3, middle + Vec2(0, 400));
    Run(0.3f);
    const Object& lead = At("Gun/Lead");
    const auto reach = static_cast<float>(Tuned(At("Gun"), "CarSightHandler", "_castDistance"));
    ASSERT_FALSE(
        GetWorld().GetPhysics().Raycast(lead.Position(), lead.Forward(), reach, GetWorld().GetContent().Layer("Map")))
        << "the aim must be raised clear of the ground";
    ExpectSightAt(lead.Position() + lead.Forward() * reach);
}

// A quick stroke in any direction may turn the aim where no part of the view shows it, yet the marker, 64 pixels
// across, stays whole on the screen, at its edge toward the aim, so that the player can always see which way to drag
// back.
TEST_F(CarLevel, TheSightStaysOnTheScreenAfterAQuickDrag) {
    const Vec2 screen = GetWorld().GetDisplay().size;
    for (const Vec2 stroke : {Vec2(120, 0), Vec2(-120, 0), Vec2(0, 120), Vec2(0, -120), Vec2(400, 0), Vec2(-900, 0)}) {
        SCOPED_TRACE(testing::Message() << stroke.x << " " << stroke.y);
        GetHands().Down(3, screen * 0.5f);
        Step();
        GetHands().Move(3, screen * 0.5f + stroke);
        Step();
        GetHands().Up(3, screen * 0.5f + stroke);
        Run(0.5f);
        bool seen = false;
        for (const Placement& placement : LayOut(GetWorld(), false)) {
            if (placement.object->Name() != "Sight") continue;
            const Vec2 centre = placement.matrix * Vec4(0, 0, 0, 1);
            seen = centre.x >= 32 && centre.y >= 32 && centre.x <= screen.x - 32 && centre.y <= screen.y - 32;
            EXPECT_TRUE(seen) << centre.x << " " << centre.y;
        }
        EXPECT_TRUE(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SightAtWindowSize,
                         testing::Values(Vec2(1280, 720), Vec2(800, 600), Vec2(2560, 1080), Vec2(720, 1280)));

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

TEST_F(CarLevel, TheWheelsRideOverABumpAndTheBodyRocksWhenHit) {
    // The first bump lies some thirty metres up the road.
    float highest = 0;
    // Each wheel finds the ground under it for itself: on the bump the front wheels stand above the rear ones.
    float frontAbove = 0;
    afterFrame = [&](double) {
        highest = std::max(highest, At("WheelFrontLeft").Position().y);
        frontAbove = std::max(frontAbove, At("WheelFrontLeft").Position().y - At("WheelRearLeft").Position().y);
    };
    Run(7);
    afterFrame = {};
    EXPECT_GT(highest, 0.55f + 0.15f) << "the wheel climbs the bump";
    EXPECT_LT(highest, 0.55f + 0.4f);
    EXPECT_GT(frontAbove, 0.1f);

    float roll = 0;
    afterFrame = [&](double) { roll = std::max(roll, std::abs(EulerAngles(At("Sway").LocalRotation()).z)); };
    Car().GetHealthHandler().ApplyDamage(1);
    Run(2);
    afterFrame = {};
    EXPECT_NEAR(roll, 5, 0.1f);
    EXPECT_TRUE(IsSameRotation(At("Sway").LocalRotation(), kNoRotation));
}

// The body lies along the car as it drives, tipped only as far as the wheels under it are.
TEST_F(CarLevel, TheBodyLiesAlongTheCarAsItDrives) {
    float worst = 0;
    afterFrame = [&](double) { worst = std::max(worst, Angle(At("Chassis").Forward(), Car().Self().Forward())); };
    Run(6);
    afterFrame = {};
    EXPECT_LT(worst, 15);
}

TEST_F(CarLevel, AStoppedCarsTyresStandStill) {
    Run(2);
    Car().Self().Get<NavMeshAgent>()->SetStopped(true);
    Step();
    const Quat tyre = At("WheelFrontLeft/Tyre").LocalRotation();
    Run(1);
    EXPECT_TRUE(IsSameRotation(At("WheelFrontLeft/Tyre").LocalRotation(), tyre));
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

TEST_F(CarLevel, TheDispatcherGrumblesAtHitsOnTheRoadButNotInAFight) {
    const auto lineAfterAHit = [&] {
        // Long enough for the line before and the pause after it.
        Run(9);
        EXPECT_FALSE(Find<SubtitleVisual>());
        Car().GetHealthHandler().ApplyDamage(1);
        Run(0.2f);
        return static_cast<bool>(Find<SubtitleVisual>());
    };
    EXPECT_TRUE(lineAfterAHit());
    Car().Self().Get<Animator>()->SetEnabled(false);
    Car().StartFight(*At("Blockpost").Get<BlockpostHandler>(), FightPoints(3), At("Blockpost/RobotPart"));
    EXPECT_FALSE(lineAfterAHit());
}

TEST_F(CarLevel, TheFightIndicatorLightsAtABlockpostAndGoesOutForGoodWhenTheCarDies) {
    const Animator& indicator = *FindObject("FightIndicator")->Get<Animator>();
    Car().Self().Get<Animator>()->SetEnabled(false);
    Run(0.5f);
    EXPECT_FALSE(indicator.GetBool("IsOn"));
    Car().StartFight(*At("Blockpost").Get<BlockpostHandler>(), FightPoints(3), At("Blockpost/RobotPart"));
    Step();
    EXPECT_TRUE(indicator.GetBool("IsOn"));
    Car().GetHealthHandler().Kill();
    Run(1);
    ASSERT_TRUE(Car().IsInFightMode()) << "the car stays held where it died";
    EXPECT_FALSE(indicator.GetBool("IsOn"));
}

TEST_F(CarLevel, TheSawStopsCuttingWhenTheCarDies) {
    Run(0.5f);
    Object& barricade = At("Barricade1");
    const Ref<HealthHandler> health = barricade.Get<HealthHandler>();
    health->SetHealth(100000);
    Car().GetHealthHandler().Kill();
    barricade.SetPosition(At("Car/SawReach").Position());
    Step();
    const int before = health->GetHealth();
    Run(2);
    EXPECT_EQ(health->GetHealth(), before);
}

// The saw cuts whatever is in its reach once a period, each cut its damage, for as long as the car lives.
// Held at a blockpost off to one side, the view swings round toward the post, to either side alike, wherever on the
// road that is.
TEST_F(CarLevel, TheViewSwingsRoundTowardABlockpostToTheSide) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Load("Car1");
        At("Blockpost").SetActive(false);
        ASSERT_TRUE(RunUntil([&] { return Distance(Flat(Car().Position()), kZero) > 40; }, 30));
        At("Blockpost").SetActive(true);
        Car().Self().Get<NavMeshAgent>()->SetStopped(true);
        Object& post = At("Blockpost");
        post.SetPosition(Car().Position() + Car().Self().Right() * (18 * side) + Car().Self().Forward() * 12.0f);
        Car().StartFight(*post.Get<BlockpostHandler>(), FightPoints(1), At("Blockpost/RobotPart"));
        Car().Self().Get<NavMeshAgent>()->SetStopped(true);
        Run(2);
        const Vec3 toPost = Flat(post.Position() - Car().Position());
        const Vec3 view = Flat(Camera::Main(GetWorld())->Self().Forward());
        EXPECT_LT(Angle(view, toPost), Angle(Flat(Car().Self().Forward()), toPost) - 20);
    }
}

TEST_F(CarLevel, TheSawCutsOnceAPeriod) {
    const double period = Tuned(Car().Self(), "CarSawHandler", "_attackDelay");
    const int damage = static_cast<int>(Tuned(Car().Self(), "CarSawHandler", "_damage"));
    ASSERT_GT(period, 0.1);
    // The turret, which aims ahead of the car, is put away, so that only the saw cuts.
    At("Gun").SetActive(false);
    Run(0.5f);
    Object& barricade = At("Barricade1");
    const Ref<HealthHandler> health = barricade.Get<HealthHandler>();
    health->SetHealth(1000000);
    std::vector<int> cuts;
    health->OnDamage.Attach(this, [&](int cut) { cuts.push_back(cut); });
    afterFrame = [&](double) { barricade.SetPosition(At("Car/SawReach").Position()); };
    Step();
    cuts.clear();
    const float seconds = 4;
    Run(seconds);
    afterFrame = {};
    EXPECT_NEAR(static_cast<double>(cuts.size()), seconds / period, 1.0);
    for (const int cut : cuts) EXPECT_EQ(cut, damage);
}

// Only living monsters by the road draw the dispatcher's warning: a pack already dead as the car passes draws none.
TEST_F(CarLevel, TheDispatcherSaysNothingOfDeadMonsters) {
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead);
        // Another car level takes the checkpoint that an earlier wreck left, so that this one starts at the start.
        Load("Car2");
        Load("Car1");
        // Long enough for the opening line and the pause after it.
        Run(9);
        ASSERT_FALSE(Find<SubtitleVisual>());
        if (dead) {
            for (HealthHandler* monster : At("Pack1").GetAllInChildren<HealthHandler>()) monster->Kill();
        }
        At("Pack1").SetPosition(Car().Position() + Vec3(0, 0, 6));
        bool said = false;
        afterFrame = [&](double) { said = said || Find<SubtitleVisual>(); };
        Run(5);
        afterFrame = {};
        EXPECT_EQ(said, !dead);
    }
}

// Once the car is wrecked the level is over: the dispatcher says nothing more of the monsters round the wreck, nor a
// roadside box of a wreck thrown into it.
TEST_F(CarLevel, NothingMoreIsSaidOverTheWreck) {
    const auto spoken = [&](bool wrecked, const std::function<void()>& then) {
        // Another car level takes the checkpoint that an earlier wreck left, so that this one starts at the start.
        Load("Car2");
        Load("Car1");
        // Long enough for the opening line and the pause after it.
        Run(9);
        EXPECT_FALSE(Find<SubtitleVisual>());
        if (wrecked) Car().GetHealthHandler().Kill();
        then();
        bool said = false;
        afterFrame = [&](double) { said = said || Find<SubtitleVisual>(); };
        Run(10);
        afterFrame = {};
        return said;
    };
    const std::function<void()> monstersNear = [&] { At("Pack1").SetPosition(Car().Position() + Vec3(0, 0, 6)); };
    // The car's own mover would take it straight back to the road.
    const std::function<void()> intoTheBlockpostsBox = [&] {
        Car().Self().Get<NavMeshAgent>()->SetEnabled(false);
        Car().Self().SetPosition(At("Voices/Blockpost").Position());
    };
    for (const auto& then : {monstersNear, intoTheBlockpostsBox}) {
        EXPECT_TRUE(spoken(false, then));
        EXPECT_FALSE(spoken(true, then));
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A hit rocks the body to either side as many times as it is tuned for, by its angle, and it comes to rest after.
TEST_F(CarLevel, AHitRocksTheBodyItsCountOfTimes) {
    const Object& sway = At("Sway");
    const auto angle = static_cast<float>(Tuned(sway, "CarBaseSwayAnimation", "_swayAngle"));
    const auto count = static_cast<int>(Tuned(sway, "CarBaseSwayAnimation", "_swayCount"));
    ASSERT_GT(count, 1);
    // Each side is counted when the roll comes to it, so a swing held there for some frames counts once.
    int left = 0, right = 0;
    float last = 0;
    afterFrame = [&](double) {
        const float roll = EulerAngles(sway.LocalRotation()).z;
        const float wrapped = roll > 180 ? roll - 360 : roll;
        if (std::abs(wrapped - angle) < 0.1f && std::abs(last - angle) >= 0.1f) ++left;
        if (std::abs(wrapped + angle) < 0.1f && std::abs(last + angle) >= 0.1f) ++right;
        last = wrapped;
    };
    Car().GetHealthHandler().ApplyDamage(1);
    Run(3);
    afterFrame = {};
    EXPECT_EQ(left, count);
    EXPECT_EQ(right, count);
    EXPECT_TRUE(IsSameRotation(sway.LocalRotation(), kNoRotation));
}

}  // namespace

}  // namespace flushpoint
