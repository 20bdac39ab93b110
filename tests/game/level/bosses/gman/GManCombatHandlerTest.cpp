#include <gtest/gtest.h>

#include "engine/effects/LineRenderer.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "support/BossArena.h"
#include "support/Tuning.h"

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
        // 2 and a further 7 % of it for each level, 4.8 cut down to a whole bite.
        EXPECT_EQ(guard->GetDamage(), 4);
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

namespace flushpoint {

namespace {

// Once the fight is under way the boss sweeps its beams for their time and then rests for its attack delay before the
// next sweep, however the fight goes meanwhile.
TEST_F(GManFight, RestsItsDelayBetweenSweeps) {
    ShieldHero();
    const Vec3 away = Normalized(Flat(Hero().Position() - Boss()->Position()));
    Hero().Self().SetPosition(Boss()->Position() + away * 7.0f);
    ASSERT_TRUE(RunUntil([this] { return Hinted(); }, 15));
    Boss()->ReceiveDamage(10);
    const auto delay = static_cast<float>(Tuned(*Boss(), "_attackDelay"));
    const auto sweep = static_cast<float>(Tuned(*Boss(), "_laserAttackTime"));
    ASSERT_GT(delay, 0.5f);
    const LineRenderer& beam = *Boss()->Self().Find("Beam1")->Get<LineRenderer>();
    std::vector<double> ons, offs;
    bool was = beam.IsEnabled();
    RunUntil(
        [&] {
            if (beam.IsEnabled() != was) (was ? offs : ons).push_back(GetWorld().GetTime().game);
            was = beam.IsEnabled();
            return false;
        },
        3 * (delay + sweep));
    ASSERT_GE(ons.size(), 2u);
    for (std::size_t next = 1; next < ons.size(); ++next) {
        const auto ended = std::ranges::find_if(offs, [&](double off) { return off > ons[next - 1]; });
        ASSERT_NE(ended, offs.end());
        EXPECT_NEAR(*ended - ons[next - 1], sweep, 0.1) << "sweep " << next;
        EXPECT_NEAR(ons[next] - *ended, delay, 0.1) << "rest " << next;
    }
}

}  // namespace

}  // namespace flushpoint
