#include <gtest/gtest.h>

#include "game/level/bosses/ter/TerCombatHandler.h"
#include "game/level/bosses/ter/TerGunRecoil.h"
#include "support/BossArena.h"
#include "support/Sandbox.h"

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

namespace flushpoint {

namespace {

// Each shot jerks its gun back, away from its muzzle, by a little, and the gun settles into its place again: over
// bursts and reloads the guns stay on the gunner's shoulders.
TEST_F(TerFight, EachShotJerksItsGunBackAndTheGunSettlesAgain) {
    const std::array guns{FindObject("Gun1"), FindObject("Gun2")};
    std::array<Vec3, 2> rest{};
    // How far each gun went back from its muzzle, and how far it strayed from that line or forward.
    std::array<float, 2> farthest{}, crooked{};
    for (std::size_t gun = 0; gun < guns.size(); ++gun) {
        ASSERT_TRUE(guns[gun]);
        rest[gun] = guns[gun]->LocalPosition();
    }
    for (int burst = 0; burst < 3; ++burst) {
        ASSERT_TRUE(RunUntil(
            [&] {
                for (std::size_t gun = 0; gun < guns.size(); ++gun) {
                    const Vec3 moved = guns[gun]->LocalPosition() - rest[gun];
                    const Vec3 backward = guns[gun]->LocalRotation() * kForward;
                    const float back = glm::dot(moved, backward);
                    farthest[gun] = std::max(farthest[gun], back);
                    crooked[gun] = std::max(crooked[gun], glm::length(moved - backward * std::max(0.0f, back)));
                }
                return Gunner().GetOnReload();
            },
            15));
        ASSERT_TRUE(RunUntil([this] { return !Gunner().GetOnReload(); }, 15));
        for (std::size_t gun = 0; gun < guns.size(); ++gun) {
            EXPECT_LT(Distance(guns[gun]->LocalPosition(), rest[gun]), 0.001f)
                << "gun " << gun << " is back in its place after burst " << burst;
        }
    }
    for (std::size_t gun = 0; gun < guns.size(); ++gun) {
        EXPECT_GT(farthest[gun], 0.01f) << "gun " << gun << " jerks with its shots";
        EXPECT_LT(farthest[gun], 0.3f) << "gun " << gun << " jerks a little";
        EXPECT_LT(crooked[gun], 0.01f) << "gun " << gun << " moves straight back from its muzzle, never forward";
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

class TerGun : public Sandbox {};

// A gun held to the trigger is kicked back, away from its muzzle, up to its limit and no further, whichever way it is
// turned on its mount; let go, it settles back where it was.
TEST_F(TerGun, KicksBackUpToItsLimitAndSettles) {
    constexpr float kLimit = 0.12f;
    for (const float turn : {0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(turn);
        Play(Concat(R"(
children:
  Mount:
    scale: 2
    children:
      Gun:
        position: [0.5, 1, 0.2]
        rotation: [0, )",
                    turn, R"(, 0]
        components:
          TerGunRecoil: {_recoilSpeed: 4, _recoilBackSpeed: 0.5, _maxZRecoil: )",
                    kLimit, R"(}
)"));
        Object& gun = At("Mount/Gun");
        const Vec3 rest = gun.LocalPosition();
        // Along the gun's own +z, in its mount's measure; the muzzle is at its -z.
        const auto kick = [&] { return glm::dot(gun.LocalPosition() - rest, gun.LocalRotation() * kForward); };
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            gun.Get<TerGunRecoil>()->Recoil();
            Step();
            furthest = std::max(furthest, kick());
            EXPECT_LT(glm::length(gun.LocalPosition() - rest - gun.LocalRotation() * kForward * kick()), 1e-4f);
        }
        // One shot's step beyond the limit at the most: the shot that found it short.
        EXPECT_GT(furthest, kLimit * 0.8f);
        EXPECT_LT(furthest, kLimit + 4.0f / 60);
        Run(2);
        EXPECT_LT(Distance(gun.LocalPosition(), rest), 1e-4f);
    }
}

}  // namespace

}  // namespace flushpoint
