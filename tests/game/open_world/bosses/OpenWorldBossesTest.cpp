#include "engine/animation/Animator.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "game/common/FightOutcome.h"
#include "game/open_world/bosses/BossFightHandler.h"
#include "game/open_world/bosses/skull/GrobbelSkullPoisonArea.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "support/Sandbox.h"
#include "support/Seen.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// A road with a parked car, for the shipped bosses to fight.
constexpr const char* kRoad = R"(
children:
  Sounds: {components: {ClipHolder: {_clips: "*"}}}
  Surface: {components: {NavMeshSurface: }}
  Floor: {shape: block, size: [120, 1, 120], position: [0, -0.5, 0], solid: true, static: true, layer: Map}
  Car:
    position: [0, 0, 6]
    layer: Player
    components:
      HealthHandler: {_startHealthAmount: 1000}
      NavMeshAgent: {speed: 4, stopped: true}
      BoxCollider: {size: [2.2, 1.6, 4], center: [0, 0.8, 0]}
      RobotPartPickUpHandler:
        _pickUpSpeed: 1
        _pickupPoint: .
        _pickupScaleSpeed: 1
        _doorYRotationAngle: 90
        _doorOpenSpeed: 90
        _door: .
        _agent: .
        _yAnglePickupOffset: 0
        _rotationSpeed: 90
        _distanceForPickup: 1
        _allowedPartPickupDistance: 1
        _partYRotationPerSecond: 90
        _pickupParticle: effects/hit
      CarAgentHandler: {_agent: ., _routePoints: [/Car/Stay], _routeBackPoints: [/Car/Stay], _pickUpHandler: ., _healthHandler: .}
    children:
      Stay: {}
)";

class OpenWorldBosses : public ShippedSandbox {
protected:
    void PlayRoad(const std::string& more) { Play(Concat(kRoad, more)); }
    CarAgentHandler& Car() { return Get<CarAgentHandler>("Car"); }
    HealthHandler& CarHealth() { return Get<HealthHandler>("Car"); }
    bool BeamsShown() {
        return std::ranges::any_of(GetWorld().FindAll<LineRenderer>(),
                                   [](const LineRenderer* line) { return line->IsLive(); });
    }
    /// Hands the car to the boss, as its blockpost does.
    BossFightHandler& Fight(std::string_view path) {
        BossFightHandler& boss = Get<BossFightHandler>(path);
        boss.Initialize(Car());
        return boss;
    }
};

TEST_F(OpenWorldBosses, TheKatanaSlashesWhatStandsInFrontAndFallsForGood) {
    PlayRoad("  Katana: {extends: open_world/bosses/katana, rotation: [0, 90, 0]}");
    Run(3);
    EXPECT_EQ(CarHealth().GetHealth(), 1000) << "a boss waits for its blockpost";
    BossFightHandler& boss = Fight("Katana");
    // Its eyes glare for as long as the slash runs, beside the slash's own clip.
    const Animator& glare = Get<Animator>("Katana/Model/Body/Neck/Head");
    EXPECT_EQ(glare.StateName(), "Watching");
    ASSERT_TRUE(RunUntil([&] { return boss.GetAttacking(); }, 4));
    Run(0.1F);
    EXPECT_EQ(glare.StateName(), "Glaring");
    EXPECT_EQ(Get<Animator>("Katana/Model").StateName(), "Attack");
    ASSERT_TRUE(RunUntil([&] { return CarHealth().GetHealth() < 1000; }, 6));
    EXPECT_EQ(CarHealth().GetHealth(), 1000 - 60);
    ASSERT_TRUE(RunUntil([&] { return !boss.GetAttacking(); }, 2));
    Run(0.1F);
    EXPECT_EQ(glare.StateName(), "Watching");

    // A car that stays back is never reached.
    At("Car").SetPosition({0, 0, 30});
    Run(8);
    EXPECT_EQ(CarHealth().GetHealth(), 1000 - 60);
    EXPECT_NEAR(EulerAngles(At("Katana").Rotation()).y, 0, 1);

    Get<HealthHandler>("Katana").ApplyDamage(9999);
    EXPECT_TRUE(boss.IsDead());
    Run(2);
    EXPECT_EQ(Get<Animator>("Katana/Model").StateName(), "Death");
    EXPECT_EQ(glare.StateName(), "Dull");

    // Fallen, it strikes no more at a car that comes back in front of it.
    int strikes = 0;
    boss.OnAttack.Attach(&At("Car"), [&] { ++strikes; });
    At("Car").SetPosition({0, 0, 6});
    Run(8);
    EXPECT_EQ(strikes, 0);
    EXPECT_EQ(CarHealth().GetHealth(), 1000 - 60);
}

TEST_F(OpenWorldBosses, TheSkullSpitsWhereTheCarStoodWhenItsAttackBegan) {
    PlayRoad("  Skull: {extends: open_world/bosses/skull}");
    Fight("Skull");
    // Drive off the moment the boss rears back: the pool lands on the old spot and misses.
    ASSERT_TRUE(RunUntil([&] { return Get<Animator>("Skull/Model").StateName() == "Attack"; }, 4));
    At("Car").SetPosition({20, 0, 6});
    ASSERT_TRUE(RunUntil([&] { return bool(Find<GrobbelSkullPoisonArea>()); }, 2));
    EXPECT_LT(Distance(Find<GrobbelSkullPoisonArea>()->Position(), {0, 0, 6}), 0.2f);
    Run(1.5f);
    EXPECT_EQ(CarHealth().GetHealth(), 1000);

    // A car parked in the next pool loses health at its pace until the pool dries up.
    ASSERT_TRUE(RunUntil([&] { return CarHealth().GetHealth() < 1000; }, 10));
    Run(6);
    const int dried = CarHealth().GetHealth();
    EXPECT_LE(dried, 1000 - 6 * 6);
    // Its last pool dries up after its death, and no other comes.
    Get<HealthHandler>("Skull").Kill();
    Run(6);
    const int last = CarHealth().GetHealth();
    EXPECT_LE(last, dried);
    Run(6);
    EXPECT_EQ(CarHealth().GetHealth(), last);
    EXPECT_FALSE(Find<GrobbelSkullPoisonArea>());
}

TEST_F(OpenWorldBosses, TheBathtubFiresAVolleyFromEveryRackAndDiesWithItsLastHead) {
    PlayRoad("  Tub: {extends: open_world/bosses/bathtub, position: [0, 0, -14]}");
    BossFightHandler& boss = Fight("Tub");
    ASSERT_TRUE(RunUntil([&] { return CarHealth().GetHealth() < 1000; }, 10));
    // The rocket aimed dead on always hits; the scattered ones may.
    EXPECT_LE(CarHealth().GetHealth(), 1000 - 9);

    Get<HealthHandler>("Tub/Head1").Kill();
    Get<HealthHandler>("Tub/Head2").Kill();
    Step();
    EXPECT_FALSE(boss.IsDead());
    Get<HealthHandler>("Tub/Head3").Kill();
    Step();
    EXPECT_TRUE(boss.IsDead());
    EXPECT_TRUE(Get<HealthHandler>("Tub").IsDead());
    // It goes up in one blast, and stays down.
    int blasts = 0;
    afterFrame = [&](double) {
        const auto children = At("Tub").Children();
        blasts = std::max(blasts, static_cast<int>(std::ranges::count(children, "Explosion", &Object::Name)));
    };
    Run(1.5f);
    afterFrame = {};
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(Get<Animator>("Tub/Head1/Model").StateName(), "Death");
    EXPECT_EQ(Get<Animator>("Tub/Model").StateName(), "Death");
}

TEST_F(OpenWorldBosses, TheSuperBossOpensItsWeakSpotsAndADeadPartNeverKillsTheCar) {
    PlayRoad(R"(
  Last: {extends: open_world/bosses/super_third, position: [-12, 0, 130], rotation: [0, 180, 0]}
  Lurker: {extends: open_world/bosses/super_second, position: [0, 0, -40]}
)");
    Collider& tankCore = Get<Collider>("Last/TankCore");
    EXPECT_FALSE(tankCore.IsEnabled());

    // The first box: beams, and the tank core opens for the turret.
    At("Car").SetPosition({0, 0, 90});
    ASSERT_TRUE(RunUntil([&] { return tankCore.IsEnabled(); }, 4));
    EXPECT_FALSE(Get<Collider>("Last/HeadCore").IsEnabled());
    EXPECT_FALSE(CarHealth().IsDead());
    Get<HealthHandler>("Last/TankCore").Kill();
    EXPECT_FALSE(tankCore.IsEnabled());
    Run(2);
    EXPECT_EQ(Get<Animator>("Last/Model").StateName(), "Death");

    // The remaining boxes, and the lurker's box, do nothing once the parts are down.
    Get<HealthHandler>("Lurker").Kill();
    for (const float z : {104.0f, 118.0f, -30.0f}) {
        At("Car").SetPosition({0, 0, z});
        Run(3);
    }
    EXPECT_FALSE(CarHealth().IsDead());
}

// Its blast ends the car in a flash of its beams, which go out with the flash and leave the wreck alone.
TEST_F(OpenWorldBosses, TheSuperBossBlastsACarThatComesToItsLastBoxAndItsBeamsGoOut) {
    PlayRoad("  Last: {extends: open_world/bosses/super_third, position: [-12, 0, 130], rotation: [0, 180, 0]}");
    for (const float z : {90.0f, 104.0f}) {
        At("Car").SetPosition({0, 0, z});
        ASSERT_TRUE(RunUntil([&] { return BeamsShown(); }, 4));
        ASSERT_TRUE(RunUntil([&] { return !BeamsShown(); }, 4));
    }
    At("Car").SetPosition({0, 0, 118});
    ASSERT_TRUE(RunUntil([&] { return CarHealth().IsDead(); }, 4));
    EXPECT_TRUE(BeamsShown());
    Run(1);
    EXPECT_FALSE(BeamsShown());
    Run(5);
    EXPECT_FALSE(BeamsShown());
}

// Its first appearance sweeps its beams after the car for as long as the level lasts, and not over its end.
TEST_F(OpenWorldBosses, TheWatchersBeamsFollowTheCarUntilTheLevelIsDecided) {
    PlayRoad("  Watcher: {extends: open_world/bosses/super_first, position: [30, 0, 6]}");
    Car().OnRobotPartPickedUp.Raise();
    ASSERT_TRUE(RunUntil([&] { return BeamsShown(); }, 6));
    FightOutcome::Of(Car()).Decide(FightOutcome::Verdict::Lost);
    Step();
    EXPECT_FALSE(BeamsShown());
    Run(5);
    EXPECT_FALSE(BeamsShown());
}

// The watcher stays over the road and keeps its beams on the car for as long as the car is within its reach, and goes
// once the car has left it behind.
TEST_F(OpenWorldBosses, TheWatcherGoesOnlyOnceTheCarHasLeftItBehind) {
    PlayRoad("  Watcher: {extends: open_world/bosses/super_first, position: [30, 0, 6]}");
    const auto reach = static_cast<float>(Tuned(At("Watcher"), "SupeGManFirstPart", "_distanceToDispose"));
    ASSERT_GT(reach, 31);
    Car().OnRobotPartPickedUp.Raise();
    ASSERT_TRUE(RunUntil([&] { return BeamsShown(); }, 6));
    Run(2);
    EXPECT_TRUE(FindObject("Watcher"));
    EXPECT_TRUE(BeamsShown());
    At("Car").SetPosition({30 - reach - 5, 0, 6});
    Step();
    Step();
    EXPECT_FALSE(FindObject("Watcher"));
}

TEST_F(OpenWorldBosses, TheLurkerCrushesACarThatDrivesIntoItsBoxOnce) {
    PlayRoad("  Lurker: {extends: open_world/bosses/super_second, position: [0, 0, -4]}");
    int deaths = 0;
    CarHealth().OnDeath.Attach(&At("Car"), [&] { ++deaths; });
    ASSERT_TRUE(RunUntil([&] { return deaths > 0; }, 3));
    Run(6);
    EXPECT_EQ(deaths, 1);
}

// A volley sends one rocket at the car and scatters the others about it, up to the boss's reach on either side along
// both axes of the road, so that standing still is no answer and no one side is safe.
TEST_F(OpenWorldBosses, TheBathtubsRocketsScatterAboutTheCarOnEverySide) {
    PlayRoad("  Tub: {extends: open_world/bosses/bathtub, position: [0, 0, -14]}");
    const auto reach = static_cast<float>(Tuned(At("Tub"), "GrobbelVannaBossFightHandler", "_randomFireOffset"));
    ASSERT_GT(reach, 1);
    Fight("Tub");
    CarHealth().DamageResistance = 100;
    Seen counted;
    std::vector<Vec2> offsets;
    RunUntil(
        [&] {
            for (Object* mark : GetWorld().Top().Children()) {
                if (mark->Name() != "MissileMark" || !counted.First(*mark)) continue;
                offsets.push_back(Vec2(mark->Position().x, mark->Position().z) -
                                  Vec2(Car().Position().x, Car().Position().z));
            }
            return false;
        },
        12);
    ASSERT_GE(offsets.size(), 8u);
    int onTheCar = 0;
    Vec2 least(0), most(0);
    for (const Vec2 offset : offsets) {
        EXPECT_LE(std::abs(offset.x), reach + 0.01f);
        EXPECT_LE(std::abs(offset.y), reach + 0.01f);
        if (glm::length(offset) < 0.01f) ++onTheCar;
        least = glm::min(least, offset);
        most = glm::max(most, offset);
    }
    EXPECT_EQ(onTheCar * 4, static_cast<int>(offsets.size())) << "one of each volley of four on the car";
    EXPECT_LT(least.x, -reach / 4);
    EXPECT_GT(most.x, reach / 4);
    EXPECT_LT(least.y, -reach / 4);
    EXPECT_GT(most.y, reach / 4);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The skull turns after the car while it lives, and lies as it fell once dead, wherever the car goes.
TEST_F(OpenWorldBosses, TheSkullWatchesTheCarOnlyWhileItLives) {
    PlayRoad("  Skull: {extends: open_world/bosses/skull}");
    Fight("Skull");
    const auto facing = [&] {
        return Angle(At("Skull").Forward(), Flat(At("Car").Position() - At("Skull").Position()));
    };
    At("Car").SetPosition({12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return facing() < 5; }, 4)) << "it turns to the car";
    Get<HealthHandler>("Skull").Kill();
    Step();
    const Quat fallen = At("Skull").Rotation();
    At("Car").SetPosition({-12, 0, 0});
    Run(4);
    EXPECT_GT(glm::dot(At("Skull").Rotation(), fallen), 0.9999f) << "a dead skull does not turn";
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The watcher's beams come down together on a spot by the car, and when the car moves they sweep after it at their
// pace to the same spot by it.
TEST_F(OpenWorldBosses, TheWatchersBeamsSweepAfterTheCar) {
    PlayRoad("  Watcher: {extends: open_world/bosses/super_first, position: [30, 0, 6]}");
    const auto pace = static_cast<float>(Tuned(At("Watcher"), "SupeGManFirstPart", "_lasersMovingSpeed"));
    // Where the beams end, from the car.
    const auto ends = [&] {
        std::vector<Vec3> found;
        for (const LineRenderer* line : GetWorld().FindAll<LineRenderer>()) {
            if (line->IsLive() && line->points.size() >= 2) found.push_back(line->points.back() - At("Car").Position());
        }
        return found;
    };
    Car().OnRobotPartPickedUp.Raise();
    ASSERT_TRUE(RunUntil([&] { return BeamsShown(); }, 6));
    Run(1);
    const std::vector<Vec3> settled = ends();
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_LT(Distance(settled[0], settled[1]), 0.01f) << "together";
    EXPECT_LT(glm::length(Flat(settled[0])), 8) << "by the car";
    Run(1);
    EXPECT_LT(Distance(ends().at(0), settled[0]), 0.01f) << "and they stay on it";

    At("Car").SetPosition(At("Car").Position() + Vec3(0, 0, 8));
    Step();
    EXPECT_NEAR(Distance(ends().at(0), settled[0]), 8 - pace / 60, 0.05f) << "a step of their pace toward it";
    Run(8 / pace + 0.2f);
    EXPECT_LT(Distance(ends().at(0), settled[0]), 0.01f) << "and on the spot again";
}

}  // namespace

}  // namespace flushpoint
