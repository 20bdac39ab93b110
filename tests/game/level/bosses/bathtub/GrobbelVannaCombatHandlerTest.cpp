/*
 * Drives the bathtub boss through whole fights and watches the missiles and water it has in the
 * air. One test throws by hand with nothing loaded and again after a full volley, the other
 * records the order in which volleys begin. Both read the fight by counting shots by name each
 * frame.
 */
#include <gmock/gmock.h>

#include "game/level/bosses/bathtub/GrobbelVannaCombatHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

// A shot counts once it hangs directly under the world's top or has no parent; one still attached
// to another object is not counted as flying.
int FlyingNamed(World& world, std::string_view name) {
    return static_cast<int>(std::ranges::count_if(world.FindAll<MissleBehaviour>(), [&](const MissleBehaviour* shot) {
        const Ref<Object> parent = shot->Self().Parent();
        return shot->Self().Name() == name && (!parent || parent == &world.Top());
    }));
}

TEST(BathtubBoss, AThrowWithNoWaterLoadedDoesNothingAndTheFightGoesOn) {
    BossArena arena("BossBathtub");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    auto& boss = *arena.GetWorld().Find<GrobbelVannaCombatHandler>();
    for (int throws = 0; throws < 3; ++throws) boss.AttackWater();
    arena.Step();
    EXPECT_EQ(FlyingNamed(arena.GetWorld(), "Water"), 0);

    // Missiles first, then water, thrown one by one, the first exactly where the hero stands.
    ASSERT_TRUE(arena.RunUntil([&] { return FlyingNamed(arena.GetWorld(), "Missile") > 0; }, 15));
    ASSERT_TRUE(arena.RunUntil([&] { return FlyingNamed(arena.GetWorld(), "Water") > 0; }, 20));
    EXPECT_EQ(FlyingNamed(arena.GetWorld(), "Water"), 1);
    ASSERT_TRUE(arena.RunUntil([&] { return FlyingNamed(arena.GetWorld(), "Water") == 3; }, 3));
    boss.AttackWater();
    arena.Step();
    // At most three, not exactly three, since a shot of the volley may be gone by now; a fourth
    // would mean the extra throw made one.
    EXPECT_LE(FlyingNamed(arena.GetWorld(), "Water"), 3);
}

/// A bathtub boss with time enough on its clock for several volleys.
std::string LongBathtubScene() {
    AddShippedTemplate("bosses/long_bathtub", R"(
extends: bosses/bathtub
components:
  BossTimerHandler: {_timerTime: 300}
)");
    return AddArenaScene("LongBathtubArena", "bosses/long_bathtub");
}

// Its two volleys take turns, missiles first: missiles, water, missiles, water.
TEST(BathtubBoss, ItsMissileAndWaterVolleysTakeTurns) {
    BossArena arena(LongBathtubScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    std::vector<std::string> volleys;
    std::map<std::string, int> flying;
    arena.RunUntil(
        [&] {
            for (const std::string kind : {"Missile", "Water"}) {
                const int now = FlyingNamed(arena.GetWorld(), kind);
                // A volley begins when its count rises from zero, so counts of 0, 1, 3, 2, 0 add
                // one entry. A kind not seen before starts at 0 in the map.
                if (now > 0 && flying[kind] == 0) volleys.push_back(kind);
                flying[kind] = now;
            }
            return volleys.size() >= 5;
        },
        120);
    EXPECT_THAT(volleys, testing::ElementsAre("Missile", "Water", "Missile", "Water", "Missile"));
}

}  // namespace

}  // namespace flushpoint
