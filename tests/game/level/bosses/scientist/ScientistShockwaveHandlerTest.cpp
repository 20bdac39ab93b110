#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/audio/Audio.h"

#include "engine/effects/LineRenderer.h"
#include "game/level/bosses/scientist/ScientistShockwaveHandler.h"
#include "game/level/bosses/scientist/ScientistsYellowLaserAttackHandler.h"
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

/// A scientist that pauses so long between its attacks, under a name of its own.
std::string PacedScientistScene(const std::string& name, float pause) {
    AddShippedTemplate(
        "bosses/" + name + "_scientist",
        Concat("extends: bosses/scientist\ncomponents:\n  ScientistAttackHandler: {_timeBetweenAttacks: ", pause,
               "}\n"));
    return AddArenaScene(name + "ScientistArena", "bosses/" + name + "_scientist");
}

/// A scientist that would begin its next attack almost at once.
std::string RestlessScientistScene() { return PacedScientistScene("restless", 0.2f); }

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

/// A scientist whose attacks come only when told, with the shipped yellow beam.
std::string CalmScientistScene() { return PacedScientistScene("calm", 1000); }

// The yellow beam comes down four metres to each side of the hero, creeps toward it at its own speed and hurts it in
// every frame it rests on it, for the beam's three seconds; then it goes out.
TEST(ScientistBoss, ItsYellowBeamCreepsUpOnTheHeroAndBurnsItUntilItGoesOut) {
    BossArena arena(CalmScientistScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.Run(2);
    HealthHandler& health = arena.Hero().GetHealthHandler();
    health.SetHealth(100000);
    const LineRenderer& beam = *arena.FindObject("Yellow")->Get<LineRenderer>();
    const auto reach = [&] { return Distance(Flat(beam.points.at(1)), Flat(arena.Hero().Position())); };

    arena.Find<ScientistsYellowLaserAttackHandler>()->StartLaserAttack();
    arena.Step();
    // Where it first comes down it is far from the hero, and it closes in at 2.2 metres a second.
    const float start = reach();
    EXPECT_NEAR(start, 4 * std::sqrt(2.0f), 0.5f);
    arena.Run(1);
    EXPECT_NEAR(reach(), start - 2.2f, 0.3f);
    EXPECT_EQ(health.GetHealth(), 100000) << "the beam has not reached the hero yet";

    // It reaches the hero after some two and a half seconds and burns on until the end of its third.
    arena.Run(1.9f);
    EXPECT_LT(health.GetHealth(), 100000);
    arena.Run(0.3f);
    const int burnt = health.GetHealth();
    arena.Run(1);
    EXPECT_EQ(health.GetHealth(), burnt) << "the beam has gone out";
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
