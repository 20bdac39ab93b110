#include <gtest/gtest.h>

#include "playtest/WayOut.h"
#include "support/BossArena.h"
#include "support/Taps.h"

namespace flushpoint {

namespace {

struct Cover {
    const char* name;
    /// Tapped in turn before the cover comes.
    std::vector<std::string> taps;
    /// A template laid over the menu, or none.
    const char* yaml;
    bool leavable;
};

class WayOutOfTheMenu : public testing::TestWithParam<Cover> {};

// The check that the player can always leave must not pass by itself: a cover with nothing to tap, over a game whose
// time has stopped, is a trap, while the menu's own screens and pop-ups each have a way back.
TEST_P(WayOutOfTheMenu, IsFoundUnlessACoverLeavesNothingToTap) {
    HeadlessGame game;
    for (const std::string& path : GetParam().taps) TapWhenShown(game, path);
    if (GetParam().yaml) {
        AddShippedTemplate(Concat("tests/", GetParam().name), GetParam().yaml);
        game.GetWorld().Spawn(PrefabBase{&HeadlessGame::SharedContent().Template(Concat("tests/", GetParam().name))},
                              {});
        game.GetWorld().GetTime().scale = 0;
    }
    game.Run(1);
    EXPECT_EQ(FindWayOut(game, 20), GetParam().leavable) << DescribeScreen(game.GetWorld());
}

INSTANTIATE_TEST_SUITE_P(
    Covers, WayOutOfTheMenu,
    testing::Values(
        Cover{"LanguagePicker", {}, nullptr, true},
        Cover{"Shop", {"LanguagePicker/Confirm", "CurrencyNotice/Dismiss", "OpenShop"}, nullptr, true},
        Cover{"Message", {"LanguagePicker/Confirm", "CurrencyNotice/Dismiss"}, "extends: ui/message\n", true},
        Cover{"BareWindow", {"LanguagePicker/Confirm", "CurrencyNotice/Dismiss"}, "extends: ui/popup\n", false}),
    [](const testing::TestParamInfo<Cover>& info) { return info.param.name; });

TEST(WayOut, PlaysALevelToItsEndAndGoesHome) {
    HeadlessGame game({.scene = "Level1"});
    game.Run(5);
    EXPECT_TRUE(FindWayOut(game, 300));
    EXPECT_EQ(game.GetWorld().SceneName(), "MainMenu");
}

}  // namespace

}  // namespace flushpoint
