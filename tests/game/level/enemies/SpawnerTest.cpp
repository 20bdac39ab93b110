/*
 * Checks how enemy groups follow one another: the next comes once the current one is dead,
 * repeated deaths count once, and empty groups hold nothing up.
 */
#include "support/RouteLevel.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

class Spawners : public RouteLevel {};

TEST_F(Spawners, EachEnemyCountsOnceTowardItsGroupHoweverOftenItIsKilled) {
    // The first level's groups are of 1, 1 and then 2.
    for (int group = 0; group < 2; ++group) {
        ASSERT_EQ(LivingEnemies().size(), 1u);
        LivingEnemies().front()->GetHealthHandler().Kill();
        Step();
    }
    const auto pair = LivingEnemies();
    ASSERT_EQ(pair.size(), 2u);
    // If every raised death counted, the second would already clear this group of two while
    // pair[1] still lives.
    for (int kill = 0; kill < 3; ++kill) pair[0]->GetHealthHandler().Kill();
    pair[0]->GetHealthHandler().ApplyDamage(10);
    Step();
    EXPECT_EQ(LivingEnemies().size(), 1u) << "the next group came early";

    pair[1]->GetHealthHandler().Kill();
    Step();
    ASSERT_EQ(LivingEnemies().size(), 1u);
    // A count of one would also fit pair[1] still standing, so the identity shows that the next
    // group came.
    EXPECT_NE(LivingEnemies().front(), pair[1]);
}

class SpawnerSandbox : public ShippedSandbox {
protected:
    SpawnerSandbox() { Play("children: {Services: {extends: services/all}}"); }

    std::size_t Enemies() { return GetWorld().FindAll<EnemyCombatHandler>().size(); }
};

TEST_F(SpawnerSandbox, AnEmptyGroupIsClearedAtOnce) {
    Play(R"(
extends: level/route
children:
  Place: {extends: places/city}
  Waves:
    components:
      EnemySpawner: {_spawnPoints: [Empty, AlsoEmpty, Pair]}
    children:
      Empty: {extends: level/wave, position: [0, 0, 20], vars: {amount: 0}}
      AlsoEmpty: {extends: level/wave, position: [0, 0, 30], vars: {amount: 0}}
      Pair: {extends: level/wave, position: [0, 0, 40], vars: {amount: 2}}
)");
    // No Step follows Play, so both empty groups must be passed within it for Pair's two to stand
    // here.
    EXPECT_EQ(Enemies(), 2u);
}

}  // namespace

}  // namespace flushpoint
