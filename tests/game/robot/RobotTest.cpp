/*
 * Plays the robot city through fingers, keys and buttons, and checks the robot's view, movement,
 * jetpack, sounds, repairs and fights, along with the monsters and flyers around it. Tests of the
 * controls start with ClearStreets, while tests of fights keep the monsters and often cut them
 * down to two guards at chosen distances. Input or a direct call sets things going, frames are
 * run, and then positions, health, counters or recorded sounds are read. Jetpack expectations are
 * computed from tuned values, whereas view angles, jump height and blows are written as plain
 * numbers that must follow any change in tuning.
 */
#include <set>
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Node.h"
#include "engine/content/Read.h"
#include "engine/content/Type.h"
#include "engine/effects/Camera.h"
#include "engine/physics/Collider.h"
#include "game/robot/combat/RobotCombatHandler.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/enemies/OpenWorldRobotEnemyController.h"
#include "game/robot/enemies/OpenWorldRobotEnemyGroup.h"
#include "support/RobotCity.h"
#include "support/Sandbox.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

class RobotControls : public RobotCity {
protected:
    // Runs after the base class is constructed and before each test body, so these tests begin
    // with the streets already cleared.
    RobotControls() { ClearStreets(); }

    // In degrees: x is the pitch and y the yaw of the camera's pivot.
    Vec3 View() { return EulerAngles(At("CameraRig/Pivot").Rotation()); }

    // Press, move and release each get a frame of their own, so the controls see them one after
    // another. The finger is up again at the end, so the same number can be used for the next
    // drag.
    void Drag(int finger, Vec2 from, Vec2 to) {
        GetHands().Down(finger, from);
        Step();
        GetHands().Move(finger, to);
        Step();
        GetHands().Up(finger, to);
        Step();
        Step();
    }

    /// Calls what the look area's press or release calls, as the button would, whatever the fingers are doing.
    void CallCameraRig(std::string_view method) {
        const Node noArgument;
        for (const auto& component : At("CameraRig").Components()) {
            const TypeInfo& type = *TypeInfo::Of(*component);
            if (type.name != "RobotCameraHandler") continue;
            for (const MethodInfo& info : type.methods) {
                if (info.name == method) info.bind(*component, Source(noArgument, GetWorld().GetContent()))(false);
            }
        }
    }
};

TEST_F(RobotControls, OneFingerWalksWhileAnotherTurns) {
    const Vec3 start = Robot().Position();
    GetHands().Down(0, {140, 200});
    Step();
    // The look finger moves 40 across and 20 down in y, turning the view by 10 degrees both ways:
    // a quarter degree per unit sideways and half a degree per unit vertically.
    Drag(1, {900, 400}, {940, 380});
    Run(1);
    EXPECT_NEAR(View().y, 10, 0.01f);
    EXPECT_NEAR(View().x, 10, 0.01f);
    EXPECT_NEAR(EulerAngles(Robot().Rotation()).y, 10, 0.01f);
    EXPECT_NEAR(Distance(start, Robot().Position()), 15, 0.5f);
    // Walking follows the view: 15 units at a yaw of 10 degrees carry the robot about 2.6 along x,
    // where a walk that ignored the turn would leave x unchanged.
    EXPECT_GT(Robot().Position().x, start.x + 2);
}

TEST_F(RobotControls, SomeDragsDoNotTurnTheView) {
    // The first drag starts at x 500 and the second ends there, unlike the drags between 900 and
    // 940 that do turn the view. The third keeps to the right side but uses finger 12.
    Drag(0, {500, 400}, {900, 400});
    Drag(0, {900, 400}, {500, 100});
    Drag(12, {900, 400}, {1000, 400});
    EXPECT_EQ(View(), kZero);
}

TEST_F(RobotControls, ALookPressWithoutAFingerAndAReleaseWithoutALookFingerChangeNothing) {
    CallCameraRig("OnPointerDown");
    CallCameraRig("OnPointerUp");
    CallCameraRig("OnPointerUp");
    Step();
    EXPECT_EQ(View(), kZero);
    // An ordinary drag afterwards must still work, which shows that the stray press and releases
    // left no finger claimed. Moving 30 up in y pitches the view by -15.
    Drag(3, {900, 400}, {900, 430});
    EXPECT_NEAR(View().x, -15, 0.01f);
}

TEST_F(RobotControls, OnlyTheRobotsBodyCountsAsThePlayerForTheZones) {
    int tagged = 0;
    // The comparison adds 1 for each tagged collider. A second tagged one would let a single robot
    // count more than once in a zone.
    for (const Collider* collider : Robot().GetAllInChildren<Collider>()) tagged += collider->Self().Tag() == "Player";
    EXPECT_EQ(tagged, 1);
}

TEST_F(RobotControls, TheCameraStaysAboveTheGroundAndOutOfTowers) {
    Robot().SetPosition({122, 0, 80});
    Run(1);
    // The camera is held within 4 units behind the robot here, instead of backing into the tower.
    EXPECT_GT(At("Pivot/Camera").Position().z, 76);
    Robot().SetPosition({32, 0, 0});
    Drag(0, {900, 200}, {900, 700});
    Run(2);
    // A drag of 500 would pitch the view by -250 at half a degree per unit, so this checks the
    // lower limit of -30. At that pitch the camera must still stay above the ground.
    EXPECT_NEAR(View().x, -30, 0.01f);
    EXPECT_GT(At("Pivot/Camera").Position().y, 1);
}

TEST_F(RobotControls, JumpsOnlyFromTheGround) {
    Press("Space");
    Run(1.2f);
    EXPECT_NEAR(Robot().Position().y, 8.6f, 0.3f);
    // Pressed in mid-air. If it started another jump, the robot would not be back on the ground
    // 1.6 seconds later.
    Press("Space");
    Run(1.6f);
    EXPECT_NEAR(Robot().Position().y, 0, 0.05f);
}

// The jetpack climbs at its force with no gravity, hovers and climbs again at each press of the climb button, burns
// its tank in the time the tank allows, and then fills again on the ground at twice the rate it burnt.
TEST_F(RobotControls, TheJetpackClimbsHoversBurnsItsTankAndRefuelsOnTheGroundTwiceAsFast) {
    RobotMovementHandler& jetpack = Movement();
    const float force = static_cast<float>(Tuned(jetpack, "_jetpackForce"));
    const float rate = static_cast<float>(Tuned(jetpack, "_jetpackFuelConsumptionRate"));
    const float tank = jetpack.JetpackFuelMax();
    ASSERT_GT(rate, 0);
    // The climb and hover checks take 2.5 seconds of burning. The margin also keeps the tank from
    // filling up during the refuelling second at the end, which adds twice the rate.
    ASSERT_GT(tank / rate, 3) << "long enough a flight to see it climb and hover";
    const Vec3 ground = Robot().Position();

    ASSERT_TRUE(Tap("JetpackSwitch"));
    ASSERT_TRUE(jetpack.JetpackActive());
    const double started = GetWorld().GetTime().game;
    float height = Robot().Position().y;
    Run(1);
    EXPECT_NEAR(Robot().Position().y - height, force, force * 0.05f);
    EXPECT_NEAR(jetpack.JetpackFuel(), tank - rate, rate * 0.05f);
    // Switching on has already started the climb, so this press counts as the second and stops it.
    // Each further press flips between climbing and hovering.
    jetpack.JetpackUp();
    height = Robot().Position().y;
    Run(1);
    EXPECT_NEAR(Robot().Position().y, height, 0.01f) << "a second press hovers";
    jetpack.JetpackUp();
    Run(0.5f);
    EXPECT_NEAR(Robot().Position().y - height, force / 2, force * 0.05f) << "a third climbs again";
    // Hovers for the rest of the flight. Fuel burns at the same rate while hovering, which is why
    // the whole flight lasts tank / rate.
    jetpack.JetpackUp();

    ASSERT_TRUE(RunUntil([&] { return !jetpack.JetpackActive(); }, tank / rate));
    EXPECT_NEAR(GetWorld().GetTime().game - started, tank / rate, 0.1);
    // The last frame may take the fuel slightly below zero, so later checks compare with this
    // value and not with 0.
    const float empty = jetpack.JetpackFuel();
    EXPECT_LE(empty, 0);
    Run(0.5f);
    EXPECT_EQ(jetpack.JetpackFuel(), empty) << "no refuelling in the air";

    // Puts the robot back on the ground at once, so the test needn't wait for the fall.
    Robot().SetPosition(ground);
    ASSERT_TRUE(RunUntil([&] { return jetpack.JetpackFuel() > empty; }, 1));
    // Measured from the first frame that refuels, so the time before it doesn't count towards the
    // second that follows.
    const float refuelled = jetpack.JetpackFuel();
    Run(1);
    EXPECT_NEAR(jetpack.JetpackFuel() - refuelled, 2 * rate, rate * 0.1f);
}

// A walking robot's steps are heard, the one foot and then the other in turn; a robot standing still makes none.
TEST_F(RobotControls, ItsStepsAreHeardFootAfterFootAsItWalks) {
    std::vector<std::string> steps;
    std::set<int> heard;
    afterFrame = [&](double) {
        for (const auto& sound : GetWorld().GetAudio().Sounds()) {
            // A sound stays in the list for many frames, so its id is remembered and it is counted
            // once. The clip is tested first, which keeps other sounds out of the set. The prefix
            // matches both feet, robot_walk and robot_walk2.
            if (sound->Clip().starts_with("robot_walk") && heard.insert(sound->Id()).second)
                steps.push_back(sound->Clip());
        }
    };
    Run(2);
    EXPECT_TRUE(steps.empty()) << "standing still";
    GetHands().HoldKey("W", true);
    Run(3);
    GetHands().HoldKey("W", false);
    // The callback refers to local variables of this test and the fixture outlives them, so it
    // must be cleared before the body ends.
    afterFrame = {};
    ASSERT_GE(steps.size(), 4u);
    for (std::size_t step = 0; step < steps.size(); ++step)
        EXPECT_EQ(steps[step], step % 2 == 0 ? "robot_walk2" : "robot_walk") << step;
}

TEST_F(RobotControls, RepairsWaitForAPauseInTheHitsAndStopAtFullHealth) {
    Health().ApplyDamage(100);
    Run(3);
    // A hit that takes nothing still restarts the wait. Six seconds after the first hit the health
    // is therefore still 900, and repairs begin only within the next 1.5 seconds.
    Health().ApplyDamage(0);
    Run(3);
    EXPECT_EQ(TextAt("Hud/Health/Number"), "900");
    Run(1.5f);
    EXPECT_NEAR(Health().GetHealth(), 930, 3);
    Run(3);
    EXPECT_EQ(TextAt("Hud/Health/Number"), "1000");
}

// Keeps the city's monsters, unlike RobotControls, so a test that needs a quiet street has to call
// BringGuards.
class RobotFight : public RobotCity {
protected:
    /// Leaves only the patrol's two guards, and stands them so far from the robot.
    void BringGuards(Vec3 first, Vec3 second) {
        At("Roamers").Destroy();
        // LivingIn looks at direct children only, so clearing the top of the world spares the two
        // guards under Patrol.
        for (const auto& roamer : LivingIn(GetWorld().Top())) roamer->Self().Destroy();
        guards = LivingIn(At("Patrol"));
        guards[0]->Self().SetPosition(Robot().Position() + first);
        guards[1]->Self().SetPosition(Robot().Position() + second);
    }

    // These references turn empty when a guard's brain goes, even while its body remains.
    std::vector<Ref<OpenWorldRobotAI>> guards;
};

TEST_F(RobotFight, KicksWhatIsInFrontWhileWhatIsBehindStrikes) {
    BringGuards({0, 0, 7}, {0, 0, -7});
    // The kick starts without any input and lands between 0.6 and 0.9 seconds. The two checks
    // around that moment fix its timing, and the camera's shake comes with it.
    Run(0.6f);
    EXPECT_FALSE(guards[0]->IsStuned());
    Run(0.3f);
    EXPECT_TRUE(guards[0]->IsStuned());
    EXPECT_LE(guards[0]->GetHealthHandler()->GetHealth(), 60);
    EXPECT_EQ(Find<Camera>()->noiseAmplitude, 2);
    EXPECT_EQ(Health().GetHealth(), 1000);

    Run(3);
    EXPECT_TRUE(guards[0]->IsDead());
    EXPECT_FALSE(Find<RobotCombatHandler>()->IsAttacking());
    // The guard behind is never kicked and keeps its full 100, yet it has landed at least two
    // blows of 12, leaving the robot with 976 or less.
    EXPECT_EQ(guards[1]->GetHealthHandler()->GetHealth(), 100);
    EXPECT_LE(Health().GetHealth(), 1000 - 2 * 12);
}

TEST_F(RobotFight, GoesOnWhenItsOpponentVanishes) {
    BringGuards({2, 0, 5}, {-3, 0, 7});
    Run(0.3f);
    // Guard 0 is the nearer one, about 5.4 away against 7.6. It vanishes before a first kick would
    // land, so the robot must drop a target in mid-attack and turn to the other.
    guards[0]->Self().Destroy();
    EXPECT_TRUE(RunUntil([&] { return guards[1]->IsDead(); }, 4));
}

TEST_F(RobotFight, AMonsterKickedOnTheRunRecovers) {
    // At 38 the guard is still running up when it is hit, and the second guard is put 150 away to
    // stay out of it.
    BringGuards({0, 0, 38}, {0, 0, 150});
    Run(0.5f);
    guards[0]->HandleDamage(1);
    EXPECT_TRUE(RunUntil([&] { return !guards[0]->IsStuned(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return Distance(guards[0]->Position(), Robot().Position()) < 9; }, 4));
}

// A kick pushes a monster back, holds it stunned there and lets it slide back to where it stood; a kick that lands
// while it is stunned hurts it but pushes it no farther.
TEST_F(RobotFight, AKickedMonsterIsPushedBackOnceAndSlidesBack) {
    BringGuards({0, 0, 60}, {0, 0, -150});
    OpenWorldRobotAI& guard = *guards[0];
    Step();
    const Vec3 start = guard.Position();
    const int health = guard.GetHealthHandler()->GetHealth();
    guard.HandleDamage(1);
    // Pushed until it comes to rest.
    Vec3 last = start;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Resting means hardly moving since the last frame. The test against start keeps the
            // frames before the push begins from counting as rest.
            const bool resting = Distance(guard.Position(), last) < 0.001f && last != start;
            last = guard.Position();
            return resting;
        },
        1));
    ASSERT_TRUE(guard.IsStuned());
    const float pushed = Distance(guard.Position(), start);
    EXPECT_GT(pushed, 0.5f);

    guard.HandleDamage(1);
    guard.HandleDamage(1);
    // Three hits of 1 all hurt, although only the first pushed.
    EXPECT_EQ(guard.GetHealthHandler()->GetHealth(), health - 3);
    float farthest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sampled up to and including the frame in which the stun ends. By then the guard must
            // be back at its start, so the slide has to finish within the stun.
            farthest = std::max(farthest, Distance(guard.Position(), start));
            return !guard.IsStuned();
        },
        5));
    EXPECT_LT(farthest, pushed + 0.05f);
    EXPECT_LT(Distance(guard.Position(), start), 0.05f);
}

// A monster in reach is seen to strike: each blow that lands on the robot comes with one of its two swings.
TEST_F(RobotFight, AMonsterInReachIsSeenToSwingAsItStrikes) {
    BringGuards({0, 0, -7}, {0, 0, -150});
    const Animator& model = *guards[0]->Self().Find("Model")->Get<Animator>();
    std::set<std::string> states;
    int blows = 0;
    Health().OnDamage.Attach(&Robot(), [&](int) { ++blows; });
    RunUntil(
        [&] {
            states.insert(model.StateName());
            // Never true, so this samples the animator on every frame for the full six seconds and
            // the result of RunUntil is not needed.
            return false;
        },
        6);
    EXPECT_GT(blows, 0);
    EXPECT_TRUE(states.contains("Bite") || states.contains("Slam"));
}

TEST_F(RobotFight, ABodyWithoutItsBrainLiesStillAndAGroupFallsOnce) {
    BringGuards({0, 0, -7}, {0, 0, -30});
    int falls = 0;
    Find<OpenWorldRobotEnemyGroup>()->EnemiesDead.Attach(&Robot(), [&] { ++falls; });
    // Taken before the kill, because the guard's reference empties with its brain and the body
    // could no longer be reached through it.
    const Ref<Object> body = guards[0]->Self();
    guards[0]->GetHealthHandler()->Kill();
    // Killing the same guard twice must count as one death. Otherwise the group of two would be
    // reported as fallen here, with its second guard still alive.
    guards[0]->GetHealthHandler()->Kill();
    EXPECT_EQ(falls, 0);
    guards[1]->GetHealthHandler()->Kill();
    EXPECT_EQ(falls, 1);

    Run(15.3f);
    EXPECT_FALSE(guards[0]);
    EXPECT_TRUE(body);
    EXPECT_EQ(Health().GetHealth(), 1000);
}

TEST_F(RobotFight, GuardsWalkTheirBeat) {
    const Ref<OpenWorldRobotAI> guard = LivingIn(At("Patrol")).at(0);
    EXPECT_TRUE(RunUntil([&] { return Distance(guard->Position(), At("Patrol/Corner3").Position()) < 8; }, 20));
}

TEST_F(RobotFight, TheDeadAndTheStragglersAreReplacedBehindTheRobot) {
    std::vector<int> totals;
    Find<OpenWorldRobotEnemyController>()->KilledGrobbel.Attach(&Robot(), [&](int total) { totals.push_back(total); });
    Step();
    const auto pack = LivingIn(GetWorld().Top());
    ASSERT_EQ(pack.size(), 4u);
    // Removed without being killed, so it must not count: the two real kills below bring the
    // running total to 1 and then 2.
    pack[0]->Self().Destroy();
    Step();
    pack[1]->HandleDamage(999);
    pack[2]->HandleDamage(999);
    EXPECT_EQ(totals, (std::vector{1, 2}));

    Robot().SetPosition({-32, 0, 200});
    // The robot has moved off and left pack[3] behind as the straggler. The wait ends in the frame
    // it disappears, when three others stand in the pack.
    ASSERT_TRUE(RunUntil([&] { return !pack[3]; }, 5.1f));
    EXPECT_EQ(LivingIn(GetWorld().Top()).size(), 3u);
    // The robot stands at z 200 facing +z, so the expected place is 50 behind it, at z 150, with a
    // spread of up to 9.
    for (const auto& enemy : LivingIn(GetWorld().Top())) EXPECT_LT(Distance(enemy->Position(), {-32, 0, 150}), 9);
}

// Behind a robot that faces the city from its shore lies the sea, where no monster can stand.
TEST_F(RobotFight, ThePackComesRoundARobotWithItsBackToTheSea) {
    Step();
    // It looks north, along the camera.
    Robot().SetPosition({-32, 0, -225});
    Run(5.1f);
    const auto pack = LivingIn(GetWorld().Top());
    EXPECT_EQ(pack.size(), 4u);
    // Fifty behind the robot would be z -275, out at sea, so the bound is taken around the robot
    // in any direction.
    for (const auto& enemy : pack) EXPECT_LT(Distance(enemy->Position(), Robot().Position()), 80);
}

// Behind this spot stands a low block, whose roof no monster could climb down from.
TEST_F(RobotFight, ThePackComesRoundInTheStreetsAndNotOnTheRoofs) {
    Step();
    Robot().SetPosition({51, 0, -83});
    // With the whole pack killed, the monsters found later are newly placed ones.
    for (const auto& enemy : LivingIn(GetWorld().Top())) enemy->HandleDamage(999);
    Run(5.1f);
    const auto pack = LivingIn(GetWorld().Top());
    EXPECT_EQ(pack.size(), 4u);
    // Height tells street from roof: a monster set on the block would stand well above 1.
    for (const auto& enemy : pack) EXPECT_LT(enemy->Position().y, 1);
}

TEST_F(RobotControls, ShellsLandFarOffAndFlyersComeRoundAgain) {
    // New objects are appended to the top, so this count is also the index of the first one added
    // during the run. The assertion below makes sure that it exists.
    const std::size_t before = GetWorld().Top().ChildCount();
    Run(8);
    ASSERT_GT(GetWorld().Top().ChildCount(), before);
    EXPECT_GE(Distance(GetWorld().Top().Child(before).Position(), Robot().Position()), 150);

    const Object& flyer = At("AirLane1/Helicopter1");
    ASSERT_TRUE(RunUntil([&] { return flyer.Position().x < -400; }, 60));
    // The flyer covers the width of the city in at most 5 seconds only by being put back at the
    // far side, not by flying there.
    EXPECT_TRUE(RunUntil([&] { return flyer.Position().x > 390; }, 5));
}

// In flight the descend button sinks the robot at the jetpack's speed, and a second press holds it where it is.
TEST_F(RobotControls, TheJetpackDescendsOnItsButtonAndHoversOnTheNextPress) {
    RobotMovementHandler& jetpack = Movement();
    const float force = static_cast<float>(Tuned(jetpack, "_jetpackForce"));
    ASSERT_TRUE(Tap("JetpackSwitch"));
    // Climbs for 1.5 seconds first, so half a second of sinking at the same speed can't reach the
    // ground.
    Run(1.5f);
    float height = Robot().Position().y;
    ASSERT_TRUE(Tap("Descend"));
    Run(0.5f);
    EXPECT_NEAR(height - Robot().Position().y, force / 2, force * 0.05f) << "it sinks";
    ASSERT_TRUE(Tap("Descend"));
    height = Robot().Position().y;
    Run(0.5f);
    EXPECT_NEAR(Robot().Position().y, height, 0.01f) << "and then hovers";
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The jetpack roars for as long as it burns, and falls silent with one sound of its ending when it is switched off.
TEST_F(RobotControls, TheJetpackRoarsWhileItBurnsAndEndsWithOneSound) {
    const AudioSource& roar = *Robot().Find("Model")->Get<AudioSource>();
    std::set<int> ends;
    // Collects ids and not sightings, so one ending sound that lasts many frames still counts as
    // one.
    afterFrame = [&](double) {
        for (const auto& sound : GetWorld().GetAudio().Sounds()) {
            if (sound->Clip().starts_with("fly_end")) ends.insert(sound->Id());
        }
    };
    Run(1);
    EXPECT_FALSE(roar.IsPlaying());
    ASSERT_TRUE(Tap("JetpackSwitch"));
    ASSERT_TRUE(Movement().JetpackActive());
    // Checked after each second, so a roar that played once and stopped would be caught.
    for (int second = 0; second < 2; ++second) {
        Run(1);
        EXPECT_TRUE(roar.IsPlaying()) << "after " << second + 1 << " s";
    }
    // The ending sound must not be heard before the jetpack is switched off, or the count of one
    // below would say nothing about the switch.
    EXPECT_TRUE(ends.empty());
    ASSERT_TRUE(Tap("JetpackSwitch"));
    ASSERT_FALSE(Movement().JetpackActive());
    Run(1);
    afterFrame = {};
    EXPECT_FALSE(roar.IsPlaying());
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// Uses the plain sandbox and not the city, so the helicopter is the only thing placed.
class RobotSky : public ShippedSandbox {};

// A helicopter crosses the robot city's sky nose first with its rotor turning.
TEST_F(RobotSky, AHelicoptersRotorTurnsAsItFlies) {
    Play("children:\n  Helicopter: {extends: robot/sky/helicopter, position: [0, 60, 0]}\n");
    Object& helicopter = At("Helicopter");
    const Object& rotor = At("Helicopter/Rotor");
    const Vec3 start = helicopter.Position();
    float turned = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const Quat before = rotor.LocalRotation();
        Step();
        // Adds up the turn of each frame, because comparing only the first and last rotation would
        // lose whole turns.
        turned += Angle(before, rotor.LocalRotation());
    }
    // Its nose is at its -x.
    EXPECT_GT(glm::dot(helicopter.Position() - start, -helicopter.Right()), 1);
    EXPECT_GT(turned, 90);
}

}  // namespace

}  // namespace flushpoint
