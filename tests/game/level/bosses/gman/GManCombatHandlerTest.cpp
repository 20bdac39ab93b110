#include <gtest/gtest.h>

#include "engine/effects/LineRenderer.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

class GManFight : public testing::Test, public BossArena {
public:
    using BossArena::Run;

protected:
    GManFight() : BossArena("BossGMan") { EXPECT_TRUE(RunUntilFight()); }

    HealthHandler& BossHealth() { return Boss()->GetHealthHandler(); }
    bool Shielded() { return Boss()->Self().Find("Shield")->IsActive(); }
    bool Hinted() { return static_cast<bool>(FindObject("GmanHint")); }
};

// After its first sweep the boss waits, hint on the screen, for the first blow; that blow raises a shield that the
// hero cannot get through, with three guards, and the shield falls with the last of them.
TEST_F(GManFight, WaitsForTheFirstBlowThenHidesBehindItsGuards) {
    // Out of the hero's reach, or it would strike by itself.
    const Vec3 away = Normalized(Flat(Hero().Position() - Boss()->Position()));
    Hero().Self().SetPosition(Boss()->Position() + away * 7.0f);
    ASSERT_TRUE(RunUntil([this] { return Hinted(); }, 15));
    Run(3);
    EXPECT_TRUE(Hinted());
    EXPECT_FALSE(Shielded());
    EXPECT_TRUE(Boss()->GetSummons().empty());

    const int full = BossHealth().GetHealth();
    Boss()->ReceiveDamage(10);
    Run(1);
    EXPECT_FALSE(Hinted());
    EXPECT_TRUE(Shielded());
    ASSERT_EQ(Boss()->GetSummons().size(), 3u);
    Boss()->ReceiveDamage(10);
    EXPECT_EQ(BossHealth().GetHealth(), full - 10);

    for (int guard = 0; guard < 3; ++guard) {
        EXPECT_TRUE(Shielded());
        Boss()->GetSummons().front()->GetHealthHandler().Kill();
        Step();
    }
    EXPECT_FALSE(Shielded());
    Boss()->ReceiveDamage(10);
    EXPECT_EQ(BossHealth().GetHealth(), full - 20);
}

class GManFightAtLevel20 : public testing::Test, public BossArena {
public:
    using BossArena::Run;

protected:
    GManFightAtLevel20() : BossArena("BossGMan", {{"PlayerLevel42342423423", 20}}) { EXPECT_TRUE(RunUntilFight()); }
};

// The guards strike harder as the player climbs, like every enemy, while their health follows a rule of their own.
TEST_F(GManFightAtLevel20, ItsGuardsGrowWithThePlayerLevel) {
    const Vec3 away = Normalized(Flat(Hero().Position() - Boss()->Position()));
    Hero().Self().SetPosition(Boss()->Position() + away * 7.0f);
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(FindObject("GmanHint")); }, 15));
    Boss()->ReceiveDamage(10);
    Run(1);
    ASSERT_EQ(Boss()->GetSummons().size(), 3u);
    for (const Ref<EnemyCombatHandler>& guard : Boss()->GetSummons()) {
        // 3 and a further 7 % of it for each level.
        EXPECT_EQ(guard->GetDamage(), 7);
        // A tenth of (15 for each level and 50 more).
        EXPECT_EQ(guard->GetHealthHandler().GetMaxHealth(), 35);
    }
}

// Struck down in the middle of a sweep, the boss puts its beams out, and they stay out while its model goes at the end
// of its death.
TEST_F(GManFight, StruckDownMidSweepItsBeamsGoOutAndStayOut) {
    Object& gman = Boss()->Self();
    const auto beaming = [&] { return gman.Find("Beam1")->Get<LineRenderer>()->IsEnabled(); };
    ASSERT_TRUE(RunUntil(beaming, 15));
    BossHealth().ApplyDamage(BossHealth().GetHealth());
    ASSERT_TRUE(RunUntil([&] { return !gman.Find("Model"); }, 10));
    Run(1);
    EXPECT_FALSE(beaming());
    EXPECT_FALSE(gman.Find("Burn")->IsActive());
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The boss's head swivels its whole body round, tank and all, so from whichever side the hero walks up, it stops
// against the body instead of inside it: the tank's far corner lies about 2.35 from the middle, the hero is 0.45 wide.
TEST_F(GManFight, TheHeroStopsAgainstItsBodyFromEverySide) {
    ShieldHero();
    for (const float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 from = AngleAxis(side, kUp) * Vec3(0, 0, 6);
        Hero().Self().SetPosition(Boss()->Position() + from);
        GetHands().HoldKey("W", true);
        float closest = 1e9f;
        RunUntil(
            [&] {
                closest = std::min(closest, Distance(Flat(Hero().Position()), Flat(Boss()->Position())));
                return false;
            },
            3);
        GetHands().HoldKey("W", false);
        EXPECT_GT(closest, 2.6f) << "from " << side << " degrees";
    }
}

}  // namespace

}  // namespace flushpoint
