#include "engine/physics/RigidBody.h"
#include "game/level/bosses/missile/MissleBehaviour.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// A rocket boss with so short a countdown that it takes off at once, while its launcher is still filling slowly.
std::string QuickRocketScene() {
    AddShippedTemplate("bosses/quick_rocket", R"(
extends: bosses/rocket
components:
  BossTimerHandler: {_timerTime: 8}
  GrobbelRocketCombatHandler: {_rocketReloadTime: 2.5}
)");
    return AddArenaScene("QuickRocketArena", "bosses/quick_rocket");
}

int CountMissiles(World& world, bool blownOff) {
    return static_cast<int>(std::ranges::count_if(world.FindAll<MissleBehaviour>(), [&](const MissleBehaviour* missle) {
        return static_cast<bool>(missle->Self().Get<RigidBody>()) == blownOff;
    }));
}

TEST(RocketBoss, ItsCrashBlowsOffTheMissilesItHasWhenThereAreFewerThanSix) {
    BossArena arena(QuickRocketScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    int parked = 0;
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            if (CountMissiles(arena.GetWorld(), true) > 0) return true;
            parked = CountMissiles(arena.GetWorld(), false);
            return false;
        },
        15));
    ASSERT_GT(parked, 0);
    ASSERT_LT(parked, 6);
    EXPECT_EQ(CountMissiles(arena.GetWorld(), true), parked);
    EXPECT_EQ(CountMissiles(arena.GetWorld(), false), 0);

    arena.Run(2);
    EXPECT_EQ(CountMissiles(arena.GetWorld(), true), 0);
    EXPECT_TRUE(arena.Boss()->GetHealthHandler().IsDead());
}

}  // namespace

}  // namespace flushpoint
