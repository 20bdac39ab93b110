#include <map>

#include "engine/physics/RigidBody.h"
#include "game/level/bosses/missile/MissleBehaviour.h"
#include "support/BossArena.h"
#include "support/Seen.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// A rocket boss with so short a countdown that it takes off at once, while its launcher is still filling slowly.
std::string QuickRocketScene() {
    AddShippedTemplate("bosses/quick_rocket", R"(
extends: bosses/rocket
components:
  BossTimerHandler: {_timerTime: 8}
  GrobbelRocketCombatHandler: {_rocketReloadTime: 2.5}
)");
    return AddArenaScene("QuickRocketArena", "bosses/quick_rocket");
}

int CountMissiles(World& world, bool blownOff) {
    return static_cast<int>(std::ranges::count_if(world.FindAll<MissleBehaviour>(), [&](const MissleBehaviour* missle) {
        return static_cast<bool>(missle->Self().Get<RigidBody>()) == blownOff;
    }));
}

TEST(RocketBoss, ItsCrashBlowsOffTheMissilesItHasWhenThereAreFewerThanSix) {
    BossArena arena(QuickRocketScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    int parked = 0;
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            if (CountMissiles(arena.GetWorld(), true) > 0) return true;
            parked = CountMissiles(arena.GetWorld(), false);
            return false;
        },
        15));
    ASSERT_GT(parked, 0);
    ASSERT_LT(parked, 6);
    EXPECT_EQ(CountMissiles(arena.GetWorld(), true), parked);
    EXPECT_EQ(CountMissiles(arena.GetWorld(), false), 0);
    // Blown up and away from beneath the boss, not driven into the ground: each rises from where it was thrown.
    std::map<const MissleBehaviour*, std::pair<float, float>> heights;
    for (const MissleBehaviour* missle : arena.GetWorld().FindAll<MissleBehaviour>()) {
        heights[missle] = {missle->Position().y, missle->Position().y};
    }
    arena.RunUntil(
        [&] {
            for (const MissleBehaviour* missle : arena.GetWorld().FindAll<MissleBehaviour>()) {
                if (heights.contains(missle))
                    heights[missle].second = std::max(heights[missle].second, missle->Position().y);
            }
            return false;
        },
        0.5f);
    for (const auto& [missle, height] : heights) EXPECT_GT(height.second, height.first + 1);

    arena.Run(1.5f);
    EXPECT_EQ(CountMissiles(arena.GetWorld(), true), 0);
    EXPECT_TRUE(arena.Boss()->GetHealthHandler().IsDead());
}

// A countdown that runs out while the boss is still up in the air ends the fight there: no crash follows, and no
// missile is blown off.
TEST(RocketBoss, ACountdownThatRunsOutBeforeTheCrashCallsItOff) {
    BossArena arena(AddArenaWithCountdown("short_rocket", "rocket", 5));
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const float ground = arena.Boss()->Position().y;
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss()->GetHealthHandler().IsDead(); }, 8));
    EXPECT_GT(arena.Boss()->Position().y, ground + 2) << "the clock ran out in the air";
    int blownOff = 0;
    arena.RunUntil(
        [&] {
            blownOff = std::max(blownOff, CountMissiles(arena.GetWorld(), true));
            return false;
        },
        3);
    EXPECT_EQ(blownOff, 0);
    EXPECT_GT(arena.Boss()->Position().y, ground + 2);
}

/// A quick rocket boss whose crash reaches only a few metres, so a hero can be out of it.
std::string NarrowCrashScene() {
    AddShippedTemplate("bosses/narrow_crash_rocket", R"(
extends: bosses/rocket
components:
  BossTimerHandler: {_timerTime: 8}
  GrobbelRocketCombatHandler: {_rocketReloadTime: 2.5, _castRadius: 4}
)");
    return AddArenaScene("NarrowCrashArena", "bosses/narrow_crash_rocket");
}

// It marks the spot it takes off from and crashes there, wherever the hero has gone meanwhile; only what stands within
// its reach of that spot is hurt.
TEST(RocketBoss, ItsCrashLandsOnTheSpotItMarkedAndHurtsOnlyAHeroStillNearIt) {
    for (const float stepAside : {1.0f, 10.0f}) {
        SCOPED_TRACE(stepAside);
        BossArena arena(NarrowCrashScene());
        ASSERT_TRUE(arena.RunUntilFight());
        const Vec3 spot = Flat(arena.Boss()->Position());
        const float ground = arena.Boss()->Position().y;
        ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss()->Position().y > ground + 2; }, 10));
        Object& hero = arena.Hero().Self();
        hero.SetPosition(spot + Vec3(0, hero.Position().y, 0) + kRight * stepAside);
        const int health = arena.Hero().GetHealthHandler().GetHealth();

        ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss()->GetHealthHandler().IsDead(); }, 15));
        EXPECT_LT(Distance(Flat(arena.Boss()->Position()), spot), 0.5f);
        if (stepAside > 4) {
            EXPECT_EQ(arena.Hero().GetHealthHandler().GetHealth(), health);
        } else {
            EXPECT_LT(arena.Hero().GetHealthHandler().GetHealth(), health);
        }
    }
}

// Of each volley the first missile comes down on the hero's spot and the rest anywhere in a square round it, on every
// side: the marks they leave show where.
TEST(RocketBoss, ItsVolleysAimTheFirstMissileAtTheHeroAndScatterTheRestRoundHim) {
    BossArena arena(AddArenaWithCountdown("long_rocket", "rocket", 120));
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const float scatter = static_cast<float>(Tuned(*arena.Boss(), "_randomFireOffset"));
    Seen marks;
    std::vector<Vec2> offsets;
    arena.RunUntil(
        [&] {
            for (Object* object : arena.GetWorld().Top().Children()) {
                if (object->Tag() != "Danger" || object->Get<MissleBehaviour>() || !marks.First(*object)) continue;
                const Vec3 off = Flat(object->Position() - arena.Hero().Self().Position());
                offsets.emplace_back(off.x, off.z);
            }
            return offsets.size() >= 24;
        },
        60);
    ASSERT_GE(offsets.size(), 24U);
    int onTheSpot = 0;
    Vec2 least(0), most(0);
    for (const Vec2 off : offsets) {
        EXPECT_LE(std::max(std::abs(off.x), std::abs(off.y)), scatter + 0.01f);
        onTheSpot += glm::length(off) < 0.01f;
        least = glm::min(least, off);
        most = glm::max(most, off);
    }
    EXPECT_EQ(onTheSpot, 4) << "one of each volley of six";
    for (const float reach : {-least.x, -least.y, most.x, most.y}) EXPECT_GT(reach, scatter / 2);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A volley's first missile is aimed at the very spot where the hero stands as it is fired; the rest come down
// scattered round the hero's spot, within the launcher's scatter either way.
TEST(RocketBoss, ItsVolleyAimsItsFirstMissileAtTheHeroAndScattersTheRest) {
    BossArena arena("BossRocket");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto scatter = static_cast<float>(Tuned(*arena.Boss(), "_randomFireOffset"));
    Seen seen;
    for (Object* object : arena.GetWorld().Top().Children()) seen.First(*object);
    // How far each new mark on the ground lies from the hero, in the order they were fired.
    std::vector<Vec2> misses;
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            for (Object* object : arena.GetWorld().Top().Children()) {
                if (!seen.First(*object) || object->Name() != "Sight") continue;
                const Vec3 off = object->Position() - arena.Hero().Position();
                misses.emplace_back(off.x, off.z);
            }
            return misses.size() >= 4;
        },
        30));
    EXPECT_LT(glm::length(misses[0]), 0.01f) << "the first is aimed at the hero";
    int offTheSpot = 0;
    for (std::size_t shot = 1; shot < misses.size(); ++shot) {
        EXPECT_LE(std::abs(misses[shot].x), scatter + 0.01f) << shot;
        EXPECT_LE(std::abs(misses[shot].y), scatter + 0.01f) << shot;
        offTheSpot += glm::length(misses[shot]) > 0.01f;
    }
    EXPECT_EQ(offTheSpot, static_cast<int>(misses.size()) - 1) << "the others are scattered";
}

}  // namespace

}  // namespace flushpoint
