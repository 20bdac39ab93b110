#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/Audio.h"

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

/// A scientist that would begin its next attack almost at once.
std::string RestlessScientistScene() {
    AddShippedTemplate("bosses/restless_scientist", R"(
extends: bosses/scientist
components:
  ScientistAttackHandler: {_timeBetweenAttacks: 0.2}
)");
    return AddArenaScene("RestlessScientistArena", "bosses/restless_scientist");
}

// One attack at a time: the next is picked only once the one before has ended, however short the pause between.
TEST(ScientistBoss, BeginsNoAttackWhileAnotherRuns) {
    BossArena arena(RestlessScientistScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    // The yellow beam and the stomp sound once as they begin, the red beam once a strike.
    std::set<int> begun;
    arena.RunUntil(
        [&] {
            for (const auto& sound : arena.GetWorld().GetAudio().Sounds()) {
                if (sound->Clip() == "laser1" || sound->Clip() == "boom 1" || sound->Clip() == "laser2")
                    begun.insert(sound->Id());
            }
            return false;
        },
        6);
    // Six seconds hold at most two red volleys of three strikes, or a few stomps; attacks begun every 0.2 s would
    // sound dozens of times.
    EXPECT_GE(begun.size(), 1u);
    EXPECT_LE(begun.size(), 8u);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The fight opens with a bang from the scientist's flask: one explosion there, and a boom at full volume, once.
TEST(ScientistBoss, ItsFightOpensWithOneBangFromItsFlask) {
    BossArena arena("BossScientist");
    std::map<int, float> booms;
    const auto listen = [&] {
        for (const auto& sound : arena.GetWorld().GetAudio().Sounds()) {
            if (sound->Clip() == "boom") booms.emplace(sound->Id(), sound->Volume);
        }
    };
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            listen();
            return arena.InFight();
        },
        20));
    arena.ShieldHero();
    arena.RunUntil(
        [&] {
            listen();
            return false;
        },
        1);
    // The explosion sounds its own, softer boom.
    EXPECT_EQ(booms.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(booms, [](const auto& boom) { return boom.second >= 1; }), 1);
}

}  // namespace

}  // namespace flushpoint
