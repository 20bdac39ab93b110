#include <gtest/gtest.h>

#include "game/level/bosses/scientist/ScientistShockwaveHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// A scientist that stomps only when told to, and whose stomp reaches five metres.
std::string StompOnlyScientistScene() {
    AddShippedTemplate("bosses/stomp_only_scientist", R"(
extends: bosses/scientist
components:
  ScientistAttackHandler: {_timeBetweenAttacks: 1000}
  ScientistShockwaveHandler: {_distanceToDamage: 5}
)");
    return AddArenaScene("StompOnlyScientistArena", "bosses/stomp_only_scientist");
}

// The stomp hurts a hero within its reach of the boss as the clip lands it, and no one farther off.
TEST(ScientistBoss, ItsStompHurtsOnlyAHeroWithinItsReach) {
    for (const float away : {3.0f, 7.0f}) {
        SCOPED_TRACE(away);
        BossArena arena(StompOnlyScientistScene());
        ASSERT_TRUE(arena.RunUntilFight());
        arena.Run(2);
        Object& hero = arena.Hero().Self();
        const Vec3 boss = arena.Boss()->Position();
        hero.SetPosition(boss + Normalized(Flat(hero.Position() - boss)) * away);
        const int health = arena.Hero().GetHealthHandler().GetHealth();
        arena.Find<ScientistShockwaveHandler>()->StartShockwaveAttack();
        arena.Run(4);
        EXPECT_EQ(arena.Hero().GetHealthHandler().GetHealth() < health, away < 5);
    }
}

}  // namespace

}  // namespace flushpoint
