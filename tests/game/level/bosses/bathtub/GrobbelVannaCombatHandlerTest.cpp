#include "game/level/bosses/bathtub/GrobbelVannaCombatHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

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
    EXPECT_LE(FlyingNamed(arena.GetWorld(), "Water"), 3);
}

}  // namespace

}  // namespace flushpoint
