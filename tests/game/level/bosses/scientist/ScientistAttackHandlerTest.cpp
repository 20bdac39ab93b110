#include <gtest/gtest.h>

#include "game/level/bosses/scientist/ScientistAttackHandler.h"

namespace flushpoint {

namespace {

using Attack = ScientistAttackHandler::Attack;

// A third of the draws each, except that 33 goes to the stomp rather than the yellow beam.
TEST(ScientistAttackHandler, SharesTheDrawsOutAmongTheAttacks) {
    const std::vector<std::pair<int, Attack>> cases{
        {0, Attack::RedLaser},     {32, Attack::RedLaser},  {33, Attack::Shockwave},  {34, Attack::YellowLaser},
        {65, Attack::YellowLaser}, {66, Attack::Shockwave}, {100, Attack::Shockwave},
    };
    for (const auto& [draw, attack] : cases) EXPECT_EQ(ScientistAttackHandler::AttackFor(draw), attack) << draw;
}

}  // namespace

}  // namespace flushpoint
