#include <gtest/gtest.h>

#include "game/level/bosses/skull/SkullDefaultGamePoisonArea.h"
#include "game/level/bosses/skull/SkullDefaultGamePoisonBall.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// A skull whose pools and balls last long enough for the whole salvo to be seen at once.
std::string LastingPoolsSkullScene() {
    AddShippedTemplate("bosses/lasting_pools_skull", R"(
extends: bosses/skull
components:
  SkullDefaultCombatHandler: {_zoneTime: 7}
)");
    return AddArenaScene("LastingPoolsSkullArena", "bosses/lasting_pools_skull");
}

int PoolsNear(World& world, Vec3 spot) {
    return static_cast<int>(std::ranges::count_if(world.FindAll<SkullDefaultGamePoisonArea>(), [&](const auto* pool) {
        return Distance(Flat(pool->Self().Position()), Flat(spot)) < 1.5f;
    }));
}

// The salvo throws its three balls a second apart: the first to the skull's right of where the hero stood, the second
// onto that spot, the third to its left, each leaving a pool where it lands.
TEST(SkullBoss, ItsSalvoThrowsThreeBallsASecondApartOntoTheSpotAndItsSides) {
    BossArena arena(LastingPoolsSkullScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto balls = [&] { return std::ssize(arena.GetWorld().FindAll<SkullDefaultGamePoisonBall>()); };
    ASSERT_TRUE(arena.RunUntil([&] { return balls() > 0; }, 30));
    const Vec3 spot = arena.Hero().Position();
    const Vec3 side = arena.Boss()->Self().Right() * 4.5f;
    EXPECT_EQ(balls(), 1);
    // Each ball arcs over its way, up to three metres over the middle of it: in its first half second it stays above
    // that middle, where a ball going straight would already be.
    const Ref<SkullDefaultGamePoisonBall> first = arena.Find<SkullDefaultGamePoisonBall>();
    const float middle = (first->Position().y + spot.y) / 2;
    float lowest = first->Position().y;
    arena.RunUntil(
        [&] {
            if (first) lowest = std::min(lowest, first->Position().y);
            return false;
        },
        0.5f);
    EXPECT_GT(lowest, middle + 1);
    EXPECT_EQ(balls(), 1);
    arena.Run(1);
    EXPECT_EQ(balls(), 2);
    arena.Run(1);
    EXPECT_EQ(balls(), 3);
    // The first has landed by now, the last not yet.
    EXPECT_EQ(PoolsNear(arena.GetWorld(), spot + side), 1);
    EXPECT_EQ(PoolsNear(arena.GetWorld(), spot - side), 0);
    arena.Run(2);
    EXPECT_EQ(PoolsNear(arena.GetWorld(), spot - side), 1);
    EXPECT_GE(PoolsNear(arena.GetWorld(), spot), 1);
}

// A skull that dies with a salvo under way throws no more of it: the balls still to come would leave from a mouth
// that goes with the body at the end of its death.
TEST(SkullBoss, ThrowsNoMoreOfASalvoOnceItHasDied) {
    BossArena arena("BossSkull");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto balls = [&] { return std::ssize(arena.GetWorld().FindAll<SkullDefaultGamePoisonBall>()); };
    ASSERT_TRUE(arena.RunUntil([&] { return balls() > 0; }, 30));
    arena.Boss()->GetHealthHandler().Kill();
    arena.Run(3);
    EXPECT_EQ(balls(), 1);
}

}  // namespace

}  // namespace flushpoint
