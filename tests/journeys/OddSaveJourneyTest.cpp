#include <climits>

#include <gtest/gtest.h>

#include "playtest/HeadlessGame.h"

namespace flushpoint {

namespace {

constexpr const char* kLevel = "PlayerLevel42342423423";

struct OddValue {
    const char* name;
    Preferences::Value value;
};

/// Every key that a new player's game writes on its way through the menus.
std::vector<std::string> KeysOfAFreshSave() {
    HeadlessGame game;
    game.Load("Garage");
    game.Load("Skins");
    std::vector<std::string> keys;
    for (const auto& [key, value] : game.Prefs().All()) keys.push_back(key);
    return keys;
}

/// A save edited by hand or by a faulty old version: one key at a time holds a value that the game never writes.
class OddSaveJourney : public testing::TestWithParam<OddValue> {};

TEST_P(OddSaveJourney, WithAnyKeyHoldingItTheMenusTakeRandomInputAndTheFirstLevelPlaysToItsEnd) {
    static const std::vector<std::string> keys = KeysOfAFreshSave();
    ASSERT_GT(keys.size(), 20u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        HeadlessGame game({.prefs = {{key, GetParam().value}}});
        game.Play(Bot::Monkey, 10);
        game.Load("Garage");
        game.Play(Bot::Monkey, 10);
        game.Load("Level1");
        // Enemies grow with the player's level: at the very top of its range no hero can beat them, though one that
        // blocks every strike may hold out until the time is up.
        const bool hopeless = key == kLevel && GetParam().value == Preferences::Value(INT_MAX);
        const Outcome outcome = game.Play(Bot::Play, 200);
        if (hopeless) {
            EXPECT_NE(outcome, Outcome::Won);
        } else {
            EXPECT_EQ(outcome, Outcome::Won);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Values, OddSaveJourney,
                         testing::Values(OddValue{"Negative", -1}, OddValue{"Least", INT_MIN},
                                         OddValue{"Huge", INT_MAX}, OddValue{"Text", "seventeen"}),
                         [](const testing::TestParamInfo<OddValue>& info) { return info.param.name; });

}  // namespace

}  // namespace flushpoint
