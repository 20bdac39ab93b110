#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

class ScenesSounds : public testing::TestWithParam<const char*> {};

// Every sound that a scene plays was named by the time the scene had loaded, so that the speakers read it while the
// load is under way and not in the middle of the drive or the fight, where reading a long clip stalls the picture.
TEST_P(ScenesSounds, AreAllKnownWhenTheSceneHasLoaded) {
    const std::string scene = GetParam();
    HeadlessGame game({.scene = scene, .prefs = ProfileFor(scene)});
    const std::vector<std::string> named = game.GetWorld().GetContent().SoundsNamed();
    std::set<std::string> played;
    int last = 0;
    game.afterFrame = [&](double) {
        for (const auto& sound : game.GetWorld().GetAudio().Sounds()) {
            if (sound->Id() <= last) continue;
            last = sound->Id();
            if (game.GetWorld().SceneName() == scene) played.insert(sound->Clip());
        }
    };
    game.Play(Bot::Play, 40);
    EXPECT_FALSE(played.empty());
    for (const std::string& clip : played) EXPECT_NE(std::ranges::find(named, clip), named.end()) << clip;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenesSounds,
                         testing::Values("Car1", "Car3", "Level1", "Level4", "BossSaw", "BossScientist", "BossTer",
                                         "Robot", "MainMenu"));

}  // namespace

}  // namespace flushpoint
