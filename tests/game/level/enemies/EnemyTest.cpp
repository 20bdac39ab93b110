#include <set>

#include "engine/audio/Audio.h"
#include "engine/effects/ParticleSystem.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/enemies/EnemyMovementHandler.h"
#include "game/level/enemies/claw/EnemyClawerCombatHandler.h"
#include "game/level/enemies/summoner/GrobbelScientistBehaviour.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/input/TempInputCanvas.h"
#include "game/services/progression/PlayerWallet.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

/// A straight road with the hero at its start and one group of enemies ahead, and a record of the hits the hero takes.
class Fight : public ShippedSandbox {
protected:
    struct Road {
        std::string wave;
        int playerLevel = 0;
        /// More of the scene, beside the waves.
        std::string more;
        std::string spawner = "EnemySpawner";
    };

    void Meet(const Road& road) {
        Play("children: {Services: {extends: services/all}}");
        Prefs().Set("PlayerLevel42342423423", road.playerLevel);
        Play(Concat(R"(
extends: level/route
children:
  Place: {extends: places/city}
  Waves:
    components:
      )",
                    road.spawner, R"(: {_spawnPoints: [Wave]}
    children:
      Wave: )",
                    road.wave, "\n", road.more));
        enemy = Find<EnemyCombatHandler>();
        Hero().GetHealthHandler().OnDamage.Attach(&Hero().Self(), [this](int damage) {
            hits.push_back({Now(), damage});
        });
        Movement().OnTargetReached.Attach(&enemy->Self(), [this] { reachedAt = Now(); });
    }

    PlayerBehaviour& Hero() { return *Find<PlayerBehaviour>(); }
    EnemyMovementHandler& Movement() { return *enemy->Self().Get<EnemyMovementHandler>(); }
    double Now() { return GetWorld().GetTime().game; }
    bool Reached(float seconds = 20) {
        return RunUntil([&] { return reachedAt >= 0; }, seconds);
    }
    /// The kick sounds started while it plays on for the time.
    int KicksHeardIn(float seconds) {
        std::set<int> kicks;
        RunUntil(
            [&] {
                for (const auto& sound : GetWorld().GetAudio().Sounds()) {
                    if (sound->Clip().starts_with("grobbel_kick")) kicks.insert(sound->Id());
                }
                return false;
            },
            seconds);
        return static_cast<int>(kicks.size());
    }

    struct Hit {
        double at;
        int damage;
    };
    Ref<EnemyCombatHandler> enemy;
    std::vector<Hit> hits;
    double reachedAt = -1;
};

constexpr const char* kToilet = "{extends: level/wave, position: [0, 0, 12], vars: {enemy: enemies/toilet}}";

TEST_F(Fight, AnEnemyWindsUpAsItReachesTheHeroAndThenStrikesOnceAPeriod) {
    Meet({kToilet});
    ASSERT_TRUE(Reached());
    // The reach counts both bodies: the enemy stops well outside the bare reach of its template.
    EXPECT_GT(Distance(enemy->Position(), Hero().Position()), 0.85f + 0.5f);
    Run(7);
    // Each strike winds up for 0.9 s. The first to land starts the loop, which starts one every 2 s and a step (the
    // firing step adds no time).
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].at - reachedAt, 0.9, 0.03);
    EXPECT_NEAR(hits[1].at - hits[0].at, 2.92, 0.05);
    EXPECT_NEAR(hits[2].at - hits[1].at, 2.02, 0.03);
    for (const Hit& hit : hits) EXPECT_EQ(hit.damage, 4);
}

TEST_F(Fight, AnEnemyKilledInItsWindUpLandsNothing) {
    Meet({kToilet});
    ASSERT_TRUE(Reached());
    Run(0.3f);
    enemy->GetHealthHandler().Kill();
    EXPECT_EQ(KicksHeardIn(3), 0);
    EXPECT_TRUE(hits.empty());
}

TEST_F(Fight, APunchKnocksAnEnemyBackOnlyOnceItHasLandedAHit) {
    Meet({kToilet});
    ASSERT_TRUE(Reached());
    // How far a punch sends the enemy, and how much farther from the hero.
    struct Reel {
        float moved = 0;
        float away = 0;
    };
    const auto reel = [&] {
        const Vec3 start = enemy->Position();
        const float before = Distance(start, Hero().Position());
        enemy->ReceiveDamage(1);
        Reel most;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            most.moved = std::max(most.moved, Distance(enemy->Position(), start));
            most.away = std::max(most.away, Distance(enemy->Position(), Hero().Position()) - before);
        }
        return most;
    };
    EXPECT_LT(reel().moved, 0.01f) << "no reeling before the first hit";
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 2));
    const float stood = Distance(enemy->Position(), Hero().Position());
    const Reel knocked = reel();
    EXPECT_NEAR(knocked.moved, 0.4f, 0.02f);
    EXPECT_GT(knocked.away, 0.2f) << "away from the hero";
    Run(1);
    EXPECT_NEAR(Distance(enemy->Position(), Hero().Position()), stood, 0.01f) << "it comes back";
}

TEST_F(Fight, AnEnemyGrowsWithThePlayersLevel) {
    // 40 health and 4 damage grow by 7 % of themselves a level, cut to whole numbers.
    const struct {
        int level;
        int health;
        int damage;
    } cases[] = {{0, 40, 4}, {1, 42, 4}, {7, 59, 5}, {20, 96, 9}};
    for (const auto& row : cases) {
        Meet({.wave = kToilet, .playerLevel = row.level});
        Step();
        EXPECT_EQ(enemy->GetHealthHandler().GetMaxHealth(), row.health) << row.level;
        EXPECT_EQ(enemy->GetDamage(), row.damage) << row.level;
    }
}

TEST_F(Fight, TheBombersBlastsBeginWhenItReachesTheHero) {
    Meet({"{extends: level/wave, position: [0, 0, 12], vars: {enemy: enemies/bomber}}"});
    ASSERT_TRUE(Reached());
    EXPECT_TRUE(hits.empty()) << "no blast on the way";
    Run(8);
    // Two blasts every cycle of 3 s, on top of its own slams.
    EXPECT_GE(hits.size(), 4u);
}

TEST_F(Fight, ARandomSpawnPointDrawsEveryKindOnceBeforeAnyAgain) {
    Meet({.wave = "{extends: level/random_wave, position: [0, 0, 12], vars: {enemies: [enemies/toilet, enemies/sawyer, "
                  "enemies/clawer], least: 6, below: 7}}",
          .spawner = "EnemyRandomSpawner"});
    std::map<std::string, int> kinds;
    for (EnemyCombatHandler* each : GetWorld().FindAll<EnemyCombatHandler>()) ++kinds[typeid(*each).name()];
    ASSERT_EQ(kinds.size(), 3u);
    for (const auto& [kind, count] : kinds) EXPECT_EQ(count, 2) << kind;
}

TEST_F(Fight, TheSummonerCallsItsWavesItsNumberOfTimesAndMakesOff) {
    // The hero stops at the first enemy, out of the summoner's way but within its reach.
    Meet({.wave = kToilet, .more = "  Summoning: {extends: level/summoning, position: [0, 0, 16]}"});
    Hero().GetHealthHandler().DamageResistance = 100;
    ASSERT_TRUE(RunUntil([&] { return !Find<GrobbelScientistBehaviour>(); }, 40)) << "it never left";
    EXPECT_EQ(GetWorld().FindAll<EnemyCombatHandler>().size(), 1u + 3u) << "three calls of one each";
}

// Every kind of enemy pays its chips at its death, once however often that death is raised again.
TEST_F(Fight, AnEnemyPaysItsChipsOnceHoweverOftenItIsKilled) {
    for (const char* kind : {"toilet", "runt", "brute", "sawyer", "clawer"}) {
        SCOPED_TRACE(kind);
        Meet({Concat("{extends: level/wave, position: [0, 0, 12], vars: {enemy: enemies/", kind, "}}")});
        Step();
        const PlayerWallet& wallet = *PlayerWallet::Instance;
        const int before = wallet.GetBalance();
        enemy->GetHealthHandler().Kill();
        Step();
        const int paid = wallet.GetBalance() - before;
        EXPECT_GT(paid, 0);
        enemy->GetHealthHandler().Kill();
        Step();
        EXPECT_EQ(wallet.GetBalance() - before, paid);
    }
}

TEST_F(Fight, TheSawEnemySwingsAgainAndAgain) {
    Meet({"{extends: level/wave, position: [0, 0, 12], vars: {enemy: enemies/sawyer}}"});
    ASSERT_TRUE(Reached());
    Run(8);
    ASSERT_GE(hits.size(), 3u);
    for (const Hit& hit : hits) EXPECT_EQ(hit.damage, 8);
}

// Every hit that an enemy or the hero takes bursts on its body for a while, and an enemy's death splashes as well.
TEST_F(Fight, EveryHitBurstsOnTheBodyAndADeathSplashes) {
    Meet({kToilet});
    Step();
    const auto bursts = [](const Object& body) {
        const std::vector<Object*> children = body.Children();
        return std::ranges::count_if(
            children, [](const Object* child) { return static_cast<bool>(child->Get<ParticleSystem>()); });
    };
    for (Object* body : {&Hero().Self(), &enemy->Self()}) {
        SCOPED_TRACE(body->Name());
        const auto before = bursts(*body);
        body->Get<HealthHandler>()->ApplyDamage(1);
        body->Get<HealthHandler>()->ApplyDamage(1);
        Step();
        EXPECT_EQ(bursts(*body), before + 2) << "one for each hit";
        Run(1.3f);
        EXPECT_EQ(bursts(*body), before) << "and gone after a while";
    }
    const auto before = bursts(enemy->Self());
    enemy->GetHealthHandler().ApplyDamage(1000);
    Step();
    EXPECT_EQ(bursts(enemy->Self()), before + 2) << "the killing hit and the splash";
}

// A hero held by one claw cannot be grabbed by a second: that one's swing fails, and there is only ever one hold to tap
// free of.
TEST_F(Fight, AHeroHeldByOneClawIsNotGrabbedByASecond) {
    Meet({"{extends: level/wave, position: [0, 0, 12], vars: {enemy: enemies/clawer, amount: 2}}"});
    Hero().GetHealthHandler().SetHealth(1000000);
    std::vector<Ref<EnemyClawerCombatHandler>> claws;
    for (EnemyClawerCombatHandler* claw : GetWorld().FindAll<EnemyClawerCombatHandler>()) claws.emplace_back(claw);
    ASSERT_EQ(claws.size(), 2u);
    int failed = 0;
    for (const auto& claw : claws) claw->OnAttackFailed.Attach(&claw->Self(), [&] { ++failed; });
    ASSERT_TRUE(RunUntil([&] { return Hero().GetClawed(); }, 20));
    std::size_t mostHolds = 0;
    RunUntil(
        [&] {
            mostHolds = std::max(mostHolds, GetWorld().FindAll<TempInputCanvas>().size());
            return false;
        },
        10);
    EXPECT_EQ(mostHolds, 1u);
    EXPECT_GT(failed, 0) << "the second claw swung and missed";
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The bomber's fuses spark through the second half of each cycle, as the warning of the two blasts that end it, and
// are out through the first half, just after.
TEST_F(Fight, TheBombersFusesSparkJustBeforeItsBlastsAndNotAfter) {
    Meet({"{extends: level/wave, position: [0, 0, 12], vars: {enemy: enemies/bomber}}"});
    ASSERT_TRUE(Reached());
    const ParticleSystem& fuse = *enemy->Self().Find("Boiler1/Fuse")->Get<ParticleSystem>();
    struct Frame {
        bool sparking;
        std::size_t hits;
    };
    std::vector<Frame> frames;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        Step();
        frames.push_back({fuse.IsPlaying(), hits.size()});
    }
    int blasts = 0;
    for (std::size_t at = 60; at + 60 < frames.size(); ++at) {
        // Both boilers go off in one frame; its slam is a single hit.
        if (frames[at].hits - frames[at - 1].hits < 2) continue;
        ++blasts;
        EXPECT_TRUE(frames[at - 30].sparking) << "half a second before blast " << blasts;
        EXPECT_FALSE(frames[at + 30].sparking) << "half a second after blast " << blasts;
    }
    EXPECT_GE(blasts, 2);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A claw enemy bites its count of times and then swings its claw, which, unblocked, grabs the hero.
TEST_F(Fight, AClawEnemySwingsItsClawAfterItsCountOfBites) {
    for (const int bites : {1, 3}) {
        SCOPED_TRACE(bites);
        const std::string kind = Concat("tests/clawer_of_", bites);
        content.AddFile("templates/" + kind,
                        Concat("extends: enemies/clawer\ncomponents:\n  EnemyClawerCombatHandler: {_attacksToClaw: ",
                               bites, "}\n"));
        hits.clear();
        reachedAt = -1;
        Meet({Concat("{extends: level/wave, position: [0, 0, 12], vars: {enemy: ", kind, "}}")});
        ASSERT_TRUE(Reached());
        ASSERT_TRUE(RunUntil([&] { return Hero().GetClawed(); }, 20));
        EXPECT_EQ(std::ssize(hits), bites);
    }
}

}  // namespace

}  // namespace flushpoint
