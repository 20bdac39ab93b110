#include <gtest/gtest.h>

#include "game/level/bosses/skull/SkullDefaultGamePoisonArea.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// The skull's arena in the fight, with the skull's own pools made harmless, the hero standing still and one more
/// pool laid by hand.
class SkullPool : public testing::Test, public BossArena {
public:
    using BossArena::Run;

protected:
    static constexpr int kDamage = 7;

    SkullPool() : BossArena("BossSkull") {
        EXPECT_TRUE(RunUntilFight());
        Boss()->SetDamage(0);
        _pool = GetWorld()
                    .Spawn(PrefabBase{&SharedContent().Template("bosses/poison_pool")}, {})
                    .Get<SkullDefaultGamePoisonArea>();
        _pool->Initialize(kDamage, 30, Hero().GetHealthHandler(), Hero().Position());
    }

    int Lost() { return _health - Hero().GetHealthHandler().GetHealth(); }
    void StepAside(float metres) { _pool->Self().SetPosition(Hero().Position() + kRight * metres); }

    int _health = Hero().GetHealthHandler().GetHealth();
    Ref<SkullDefaultGamePoisonArea> _pool;
};

// A hit comes after half a second of standing in the pool and then every half second; time spent out of it does not
// count, nor does it start the wait again.
TEST_F(SkullPool, StingsOnlyForTimeSpentInIt) {
    Run(0.45f);
    EXPECT_EQ(Lost(), 0);
    Run(0.1f);
    EXPECT_EQ(Lost(), kDamage);
    Run(0.4f);
    StepAside(5);
    Run(2);
    EXPECT_EQ(Lost(), kDamage);
    StepAside(0);
    Run(0.15f);
    EXPECT_EQ(Lost(), 2 * kDamage);
}

}  // namespace

}  // namespace flushpoint
