#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"
#include "game/level/bosses/saw/GrobbelSawTipHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

// The hero keeps circling, so that it never stands still to strike by itself.
TEST(SawBoss, ItsFirstRestLastsUntilItIsHitEvenByAHitThatDoesNoHarm) {
    BossArena arena("BossSaw");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    arena.GetHands().HoldKey("D", true);
    const auto saw = arena.GetWorld().Find<GrobbelSawCombatHandler>();
    ASSERT_FALSE(saw->GetOnCooldown());
    ASSERT_TRUE(arena.RunUntil([&] { return saw->GetOnCooldown(); }, 20));
    arena.Step();
    EXPECT_TRUE(arena.Find<GrobbelSawTipHandler>());
    arena.Run(15);
    EXPECT_TRUE(saw->GetOnCooldown());

    HealthHandler& health = saw->GetHealthHandler();
    const int before = health.GetHealth();
    health.DamageResistance = 100;
    health.ApplyDamage(10);
    EXPECT_EQ(health.GetHealth(), before);
    EXPECT_TRUE(saw->GetReceivedFirstDamage());
    // Then it rests its full four and a half seconds, and not much longer.
    arena.Run(4);
    EXPECT_TRUE(saw->GetOnCooldown());
    EXPECT_TRUE(arena.RunUntil([&] { return !saw->GetOnCooldown(); }, 1));
}

}  // namespace

}  // namespace flushpoint
