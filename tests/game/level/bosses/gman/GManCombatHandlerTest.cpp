#include <gtest/gtest.h>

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

}  // namespace

}  // namespace flushpoint
