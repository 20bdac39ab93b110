#include <gtest/gtest.h>

#include "game/level/bosses/ter/TerCombatHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// Walls on the cover layer, one with health and one without, to stand between the gunner and the hero.
struct TestWalls {
    TestWalls() {
        AddShippedTemplate("tests/ter_wall",
                           "layer: Obstacle\n"
                           "components:\n"
                           "  BoxCollider: {size: [14, 6, 0.4]}\n"
                           "  HealthHandler: {_startHealthAmount: 1000}\n");
        AddShippedTemplate("tests/ter_bare_wall",
                           "layer: Obstacle\n"
                           "components:\n"
                           "  BoxCollider: {size: [14, 6, 0.4]}\n");
    }
};

class TerFight : public testing::Test, public TestWalls, public BossArena {
public:
    using BossArena::Run;

protected:
    TerFight() : BossArena("BossTer") { EXPECT_TRUE(RunUntilFight()); }

    TerCombatHandler& Gunner() { return *Find<TerCombatHandler>(); }

    /// Stands a wall across the line from the boss to the hero, just in front of the boss's guns.
    Object& WallOff(const std::string& wall) {
        const Vec3 toHero = Flat(Hero().Position() - Gunner().Position());
        const Vec3 spot = Gunner().Position() + Normalized(toHero) * 2.4f;
        return GetWorld().Spawn(PrefabBase{&SharedContent().Template(wall)},
                                {.position = spot, .rotation = LookRotation(toHero, kUp)});
    }

    /// The first burst, up to its reload.
    void SitOutABurst() {
        ASSERT_TRUE(RunUntil([this] { return Gunner().GetOnReload(); }, 10));
    }
};

TEST_F(TerFight, AHeroInTheOpenIsShot) {
    const int before = Hero().GetHealthHandler().GetHealth();
    SitOutABurst();
    EXPECT_LT(Hero().GetHealthHandler().GetHealth(), before);
}

TEST_F(TerFight, SandbagsShotToPiecesLeaveTheArena) {
    const Ref<Object> sandbags = FindObject("Near1");
    ASSERT_TRUE(sandbags);
    sandbags->Get<HealthHandler>()->ApplyDamage(1000);
    EXPECT_TRUE(RunUntil([&] { return !sandbags; }, 2));
}

struct CoverCase {
    const char* wall;
    int damage;
    /// What each shot costs the wall, or none when it has no health.
    int costPerShot;
};

class TerCover : public TerFight, public testing::WithParamInterface<CoverCase> {};

// Cover takes half of each shot, rounded down, and shields the hero; cover without health takes the shot and
// nothing else happens to it or to the burst.
TEST_P(TerCover, StopsEveryShot) {
    const CoverCase& cover = GetParam();
    Gunner().SetDamage(cover.damage);
    Object& wall = WallOff(cover.wall);
    const int before = Hero().GetHealthHandler().GetHealth();
    SitOutABurst();
    EXPECT_EQ(Hero().GetHealthHandler().GetHealth(), before);
    if (const Ref<HealthHandler> health = wall.Get<HealthHandler>()) {
        const int lost = 1000 - health->GetHealth();
        if (cover.costPerShot == 0) {
            EXPECT_EQ(lost, 0);
        } else {
            EXPECT_GE(lost, 5 * cover.costPerShot);
            EXPECT_EQ(lost % cover.costPerShot, 0);
        }
    }
    // The next burst comes after the reload as usual.
    EXPECT_TRUE(RunUntil([this] { return !Gunner().GetOnReload(); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Walls, TerCover,
                         testing::Values(CoverCase{"tests/ter_wall", 9, 4}, CoverCase{"tests/ter_wall", 1, 0},
                                         CoverCase{"tests/ter_bare_wall", 9, 0}));

}  // namespace

}  // namespace flushpoint
