#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/hero/states/PlayerState.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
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

}  // namespace

}  // namespace flushpoint
