/*
 * Fells an agent in the Car1 scene with one blow, lets the game run until a fellow has revived
 * him, then expects first the helper and then the fallen one to dance.
 */
#include <gtest/gtest.h>

#include "game/open_world/characters/OpenWorldAgentAI.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

class AgentJourney : public testing::Test, public HeadlessGame {
public:
    using HeadlessGame::Run;

protected:
    AgentJourney() : HeadlessGame({.scene = "Car1", .prefs = ProfileFor("Car1")}) {}

    OpenWorldAgentAI& Agent(std::string_view path) { return *GetWorld().Top().Find(path)->Get<OpenWorldAgentAI>(); }
};

TEST_F(AgentJourney, InTheCanyonAFallenAgentIsBroughtBackByAFellow) {
    // This reference is held through death and revival, so the same object must come back to life,
    // not a replacement.
    OpenWorldAgentAI& fallen = Agent("Friends/Agent2");
    fallen.GetHealthHandler()->ApplyDamage(999);
    ASSERT_TRUE(fallen.IsDead());

    ASSERT_TRUE(RunUntil([&] { return !fallen.IsDead(); }, 10));
    EXPECT_EQ(fallen.GetHealthHandler()->GetHealth(), fallen.GetHealthHandler()->GetMaxHealth());
    // The one who helped pauses and dances; the one helped gets up and dances too.
    const auto helperDances = [&] { return Agent("Friends/Agent1").Dancing || Agent("Friends/Agent3").Dancing; };
    EXPECT_TRUE(RunUntil(helperDances, 1));
    EXPECT_TRUE(RunUntil([&] { return fallen.Dancing; }, 2));
}

}  // namespace

}  // namespace flushpoint
