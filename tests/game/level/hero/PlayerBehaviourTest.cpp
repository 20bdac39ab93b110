#include "engine/effects/Camera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "game/common/HealthBarHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/hero/states/PlayerState.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
#include "game/services/skins/SkinsHandler.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

class TheHero : public RouteLevel {
protected:
    bool InDeathState() { return dynamic_cast<PlayerDeathState*>(Hero().GetStateMachine().GetCurrentState()); }
};

TEST_F(TheHero, DiesOnTheWayEitherWayAndStops) {
    const std::vector<std::function<void(HealthHandler&)>> deaths{
        [](HealthHandler& health) { health.ApplyDamage(1000); },
        [](HealthHandler& health) { health.Kill(); },
    };
    for (std::size_t way = 0; way < deaths.size(); ++way) {
        Load("Level1");
        Run(0.5f);
        ASSERT_TRUE(Hero().GetMovementHandler().IsMoving()) << way;
        deaths[way](HeroHealth());
        EXPECT_TRUE(InDeathState()) << way;
        const Vec3 fallen = Hero().Position();
        Run(3);
        EXPECT_LT(Distance(Hero().Position(), fallen), 0.05f) << way;
        EXPECT_TRUE(Find<DeathCanvasHandler>()) << way;
    }
}

TEST_F(TheHero, ADeadHeroIsNeverPaidForTheEndPoint) {
    Run(0.5f);
    HeroHealth().Kill();
    Hero().Self().SetPosition(At("EndPoint").Position());
    Run(3);
    EXPECT_FALSE(Find<WinCanvasHandler>());
    EXPECT_EQ(Stored("PlayerWallet"), 0);
    EXPECT_EQ(Stored("PlayerLevel42342423423"), 0);
    EXPECT_EQ(Stored("PassedLevelsCount"), 0);
}

TEST_F(TheHero, ReachingTheEndPointPaysOnce) {
    for (const auto& enemy : LivingEnemies()) enemy->Self().Destroy();
    At("Waves").Destroy();
    Step();
    Hero().Self().SetPosition(At("EndPoint").Position() - Vec3(0, 0, 1));
    Run(3);
    EXPECT_TRUE(Find<WinCanvasHandler>());
    EXPECT_EQ(Stored("PlayerWallet"), 100);
    EXPECT_EQ(Stored("PlayerLevel42342423423"), 1);
    EXPECT_EQ(Stored("SavedLevelIndex"), 1);
    EXPECT_EQ(Stored("PassedLevelsCount"), 1);
}

TEST_F(TheHero, AHeldBlockTurnsAStrikeAsideButNotAnUnblockableHit) {
    ASSERT_TRUE(KillUntil<EnemyCombatHandler>());
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 10));
    int blocks = 0;
    Hero().OnBlock.Attach(this, [&] { ++blocks; });
    GetHands().Hold("Block", true);
    Run(0.2f);
    ASSERT_TRUE(Hero().GetCombatHandler().IsDefending());
    // Each hit is measured on its own, so that the enemy's own strikes in between do not count.
    const auto taken = [&](const std::function<void()>& hit) {
        const int before = HeroHealth().GetHealth();
        hit();
        return before - HeroHealth().GetHealth();
    };
    EXPECT_EQ(taken([&] { Hero().HandleDamage(30); }), 0);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(taken([&] { HeroHealth().ApplyDamage(30); }), 30);

    GetHands().Hold("Block", false);
    Run(0.2f);
    EXPECT_EQ(taken([&] { Hero().HandleDamage(30); }), 30);
    EXPECT_EQ(blocks, 1);
}

// A kick leaves the hero open: the block held through it drops for as long as the kick lasts and comes back after.
TEST_F(TheHero, ABlockHeldThroughItsOwnKickDropsForTheKickAndComesBack) {
    ASSERT_TRUE(KillUntil<EnemyCombatHandler>());
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 10));
    PlayerCombatHandler& combat = Hero().GetCombatHandler();
    combat.GetCurrentEnemy()->SetDamage(0);
    GetHands().Hold("Block", true);
    Run(0.2f);
    ASSERT_TRUE(combat.IsDefending());
    combat.Attack(combat.GetCurrentEnemy());
    Step();
    ASSERT_TRUE(combat.IsAttacking());
    EXPECT_FALSE(combat.IsDefending());
    const int before = HeroHealth().GetHealth();
    Hero().HandleDamage(30);
    EXPECT_EQ(HeroHealth().GetHealth(), before - 30);

    ASSERT_TRUE(RunUntil([&] { return !combat.IsAttacking(); }, combat.GetAttackDelay() + 1));
    Step();
    EXPECT_TRUE(combat.IsDefending());
}

// A skin's speed buff is a share of the hero's own speed, on the route and in the arena alike.
TEST_F(TheHero, ASkinsSpeedBuffIsAShareOfItsSpeed) {
    const auto speeds = [&](const std::string& skin) {
        Prefs().Set(skin, 1);
        Prefs().Set("EquippedSkin", skin);
        Load("Level1");
        Step();
        const float route = Hero().Self().Get<NavMeshAgent>()->Speed();
        Load("BossGMan");
        Step();
        return std::pair{route, Find<PlayerBossFightMovementHandler>()->Speed()};
    };
    const auto plain = speeds("Agent");
    const float plainBuff = EquippedSkin().SpeedBuff;
    for (const std::string skin : {"CameraWoman", "MoxenNinja"}) {
        const auto [route, arena] = speeds(skin);
        const float share = (1 + EquippedSkin().SpeedBuff) / (1 + plainBuff);
        ASSERT_GT(EquippedSkin().SpeedBuff, 0) << skin;
        EXPECT_NEAR(route, plain.first * share, 0.001f) << skin;
        EXPECT_NEAR(arena, plain.second * share, 0.001f) << skin;
    }
}

// Of the enemies within its search the hero walks to the nearest, even one off its way, before the one ahead.
TEST_F(TheHero, WalksToTheNearestEnemyWithinItsSearch) {
    for (const auto& enemy : LivingEnemies()) enemy->Self().Destroy();
    At("Waves").Destroy();
    Step();
    const Vec3 from = Hero().Position();
    const Vec3 ahead = Normalized(Flat(At("EndPoint").Position() - from));
    const Vec3 side{ahead.z, 0, -ahead.x};
    const auto place = [&](Vec3 at) {
        Object& enemy = GetWorld().Spawn(PrefabBase{&SharedContent().Template("enemies/toilet")}, {});
        enemy.SetPosition(at);
        return Ref<Object>(&enemy);
    };
    const Ref<Object> far = place(from + ahead * 6.0f);
    const Ref<Object> near = place(from + side * 4.0f);
    Ref<Object> reached;
    Hero().GetMovementHandler().OnEnemyReached.Attach(this, [&](Object& enemy) { reached = enemy; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(reached); }, 10));
    EXPECT_EQ(reached, near);
    EXPECT_NE(reached, far);
}

TEST_F(TheHero, AfterAKillWaitsItsAttackDelayAndThenWalksOn) {
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 20));
    Run(1);
    const float delay = Hero().GetCombatHandler().GetAttackDelay();
    ASSERT_GT(delay, 0.3f);
    const Vec3 stood = Hero().Position();
    Hero().GetCombatHandler().GetCurrentEnemy()->GetHealthHandler().Kill();
    const double killed = GetWorld().GetTime().game;
    ASSERT_TRUE(RunUntil([&] { return Distance(Hero().Position(), stood) > 0.02f; }, delay + 2));
    EXPECT_NEAR(GetWorld().GetTime().game - killed, delay, 0.1);
}

TEST_F(TheHero, TheCameraClosesInOnAFightBetweenTheTwoAndWidensAfter) {
    const Camera& camera = *Camera::Main(GetWorld());
    Run(1);
    const float walking = camera.fieldOfView;
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 20));
    Run(2);
    EXPECT_LT(camera.fieldOfView, walking - 4) << "a melee is framed close";
    const Vec3 enemy = Hero().GetCombatHandler().GetCurrentEnemy()->Position();
    const Vec3 between = (Hero().Position() + enemy) / 2.0f;
    EXPECT_LT(Angle(camera.Self().Forward(), between - camera.Position()),
              Angle(camera.Self().Forward(), Hero().Position() - camera.Position()))
        << "it looks between the hero and the enemy, not at the hero";

    Hero().GetCombatHandler().GetCurrentEnemy()->GetHealthHandler().Kill();
    Run(4);
    EXPECT_NEAR(camera.fieldOfView, walking, 0.5f);
}

TEST_F(TheHero, OnlyASkinMarkedForItCarriesTheHealthBarOnItsModel) {
    for (const auto& [skin, carried] : {std::pair{"Agent", false}, std::pair{"CameraTitan", true}}) {
        Prefs().Set(skin, 1);
        Prefs().Set("EquippedSkin", std::string(skin));
        Load("Level1");
        Step();
        const Object& bar = Hero().Self().GetInChildren<HealthBarHandler>()->Self();
        EXPECT_EQ(bar.Parent().Get() != &Hero().Self(), carried) << skin;
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// Every control the player can touch in the middle of a level also answers a key, and its cap shows that key.
TEST_F(TheHero, EveryControlOnTheRouteAndInTheArenaShowsItsKey) {
    for (const char* scene : {"Level1", "BossSaw"}) {
        Load(scene);
        Run(scene == std::string("Level1") ? 2.0f : 12.0f);
        int reachable = 0;
        for (Control* control : GetWorld().FindAll<Control>()) {
            if (!GetWorld().GetInterface().ReachablePoint(*control)) continue;
            ++reachable;
            EXPECT_FALSE(control->Keys().empty()) << scene << ": " << control->Self().Name();
            const Ref<Object> cap = control->Self().Find("KeyCap");
            EXPECT_TRUE(cap && cap->IsActive()) << scene << ": " << control->Self().Name();
        }
        EXPECT_GE(reachable, 2) << scene;
    }
    Load("Level1");
    Run(2);
    GetHands().PressKey("R");
    EXPECT_TRUE(LoadsScene("Level1")) << "the restart key starts the level over";
}

// On the route the camera rides its offset, four and a half metres, behind the hero along the road, looking ahead
// past it, and catches up when the hero stops.
TEST_F(TheHero, TheCameraRidesBehindTheHeroAlongTheRoad) {
    const Camera& camera = *Camera::Main(GetWorld());
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 20));
    Run(2);
    EXPECT_NEAR(camera.Position().z - Hero().Position().z, -4.5f, 0.2f);
    EXPECT_GT(camera.Self().Forward().z, 0.5f) << "it looks along the road";
}

// In a fight the hero keeps turning to face its enemy, however it was turned away.
TEST_F(TheHero, TurnsBackToFaceTheEnemyItFights) {
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 20));
    const auto offTheEnemy = [&] {
        const Vec3 enemy = Hero().GetCombatHandler().GetCurrentEnemy()->Position();
        return Angle(Flat(Hero().Self().Forward()), Flat(enemy - Hero().Position()));
    };
    for (const float turn : {90.0f, -120.0f}) {
        SCOPED_TRACE(turn);
        Hero().Self().SetRotation(Euler(0, turn, 0) * Hero().Rotation());
        Step();
        ASSERT_GT(offTheEnemy(), 60);
        Run(1);
        EXPECT_LT(offTheEnemy(), 5);
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A hero killed in the middle of a fight is out of it: the held block drops (no block pose, no block sparks on the
// fallen), the hero no longer counts as fighting (so no ability picks a victim for it) and its body stops turning
// after the enemy.
TEST_F(TheHero, AHeroKilledInAFightLeavesItWithTheBlockHeld) {
    ASSERT_TRUE(KillUntil<EnemyCombatHandler>());
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 10));
    PlayerCombatHandler& combat = Hero().GetCombatHandler();
    const Ref<EnemyCombatHandler> enemy = combat.GetCurrentEnemy();
    ASSERT_TRUE(enemy);
    GetHands().Hold("Block", true);
    Run(0.2f);
    ASSERT_TRUE(combat.IsDefending());

    HeroHealth().ApplyDamage(100000);
    const Quat fallen = Hero().Rotation();
    enemy->Self().SetPosition(Hero().Position() + (Hero().Position() - enemy->Position()));
    Run(1);
    EXPECT_TRUE(InDeathState());
    EXPECT_FALSE(combat.IsDefending());
    EXPECT_FALSE(combat.InCombatState());
    EXPECT_GT(glm::dot(Hero().Rotation(), fallen), 0.9999f) << "the fallen hero does not turn after the enemy";
}

}  // namespace

}  // namespace flushpoint
