/*
 * Runs a boss told to glide to a middle point for eight seconds of a fight, once with that point
 * in the scene and once with it removed, and compares where it ends with where it stood at the
 * fight's start. The template goes in before the scene that names it.
 */
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// The glitch boss, which otherwise stays where it stopped, set to glide to the arena's middle point.
std::string GlideScene(bool withMiddle) {
    AddShippedTemplate("bosses/gliding_glitch", R"(
extends: bosses/glitch
components:
  GlitchCombatHandler: {_freezeOnPoint: true, _moveToFreezePointSpeed: 4}
)");
    const std::string middle = withMiddle ? "{position: [0, 3, 34]}" : "remove";
    return AddArenaScene(withMiddle ? "GlideArena" : "NoMiddleArena", "bosses/gliding_glitch",
                         "  Middle: " + middle + "\n");
}

TEST(BossFrame, AGlidingBossKeepsItsHeightAndStaysPutWithoutAMiddlePoint) {
    for (const bool withMiddle : {true, false}) {
        SCOPED_TRACE(withMiddle ? "with a middle point" : "without one");
        BossArena arena(GlideScene(withMiddle));
        ASSERT_TRUE(arena.RunUntilFight());
        arena.ShieldHero();
        const Vec3 stop = arena.Boss()->Position();
        arena.Run(8);
        const Vec3 now = arena.Boss()->Position();
        EXPECT_EQ(now.y, stop.y);
        if (withMiddle) {
            // Compared flat on the floor: the point hangs at height 3, which the boss must not
            // take on.
            EXPECT_LT(Distance(Flat(now), Vec3(0, 0, 34)), 0.01f);
        } else {
            EXPECT_EQ(now, stop);
        }
    }
}

}  // namespace

}  // namespace flushpoint
