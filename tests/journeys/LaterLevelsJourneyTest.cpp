#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

/// The later route levels, each from a new player's start: random packs, the summoner, the bomber, the saws.
class LaterLevel : public RouteLevel, public testing::WithParamInterface<const char*> {
protected:
    LaterLevel() : RouteLevel(GetParam()) {}
};

TEST_P(LaterLevel, IsPlayedToAWin) {
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    EXPECT_GT(Stored("PlayerWallet"), 100) << "the end pays, and so do the kills";
    EXPECT_EQ(Stored("PassedLevelsCount"), 1);
    EXPECT_FALSE(HeroHealth().IsDead());
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterLevel, testing::Values("Level4", "Level5", "Level6"));

}  // namespace

}  // namespace flushpoint
