#include <gtest/gtest.h>

#include "playtest/HeadlessGame.h"

namespace flushpoint {

namespace {

/// The save after a game from the given scene, played by the bot with this seed.
std::map<std::string, Preferences::Value> SaveAfter(const std::string& scene, Bot bot, std::uint64_t seed) {
    HeadlessGame game({.scene = scene, .seed = seed});
    game.Play(bot, 90);
    // Whatever the end screen does with the save is in too.
    game.Run(3);
    return game.Prefs().All();
}

TEST(ReplayJourney, TheSameSeedAndInputsGiveTheSameSave) {
    const struct {
        const char* scene;
        Bot bot;
    } games[] = {{"Level3", Bot::Play}, {"BossRocket", Bot::Play}, {"MainMenu", Bot::Monkey}, {"Garage", Bot::Monkey}};
    for (const auto& [scene, bot] : games) {
        EXPECT_EQ(SaveAfter(scene, bot, 5), SaveAfter(scene, bot, 5)) << scene;
    }
}

}  // namespace

}  // namespace flushpoint
