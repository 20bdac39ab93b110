#include "engine/effects/LineRenderer.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// A glitch boss whose countdown ends while its first line is still being drawn.
std::string ShortGlitchScene() {
    AddShippedTemplate("bosses/short_glitch", R"(
extends: bosses/glitch
components:
  BossTimerHandler: {_timerTime: 4}
  GlitchCombatHandler: {_attackDelay: 3}
)");
    return AddArenaScene("ShortGlitchArena", "bosses/short_glitch");
}

TEST(GlitchBoss, ItsCountdownEndsTheFightMidAttackAndCallsTheGlitchHome) {
    BossArena arena(ShortGlitchScene());
    const int balance = arena.Balance();
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto line = arena.Find<LineRenderer>();
    const Ref<Object> glitch = arena.FindObject("Glitch");
    // Its idle point is beside where the boss came into the scene.
    const Vec3 idle = arena.FindObject("Boss")->Position() + Vec3(2.6f, 2.6f, 0);
    // The first attack is always a line.
    ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
    EXPECT_FALSE(arena.Boss()->GetHealthHandler().IsDead());
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss()->GetHealthHandler().IsDead(); }, 2));
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_LT(Distance(glitch->Position(), idle), 0.3f);
    arena.Run(3);
    EXPECT_LT(Distance(glitch->Position(), idle), 0.3f);
    EXPECT_EQ(arena.Balance(), balance + 500);
}

}  // namespace

}  // namespace flushpoint
