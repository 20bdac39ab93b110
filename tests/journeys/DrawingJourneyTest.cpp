#include <gtest/gtest.h>

#include "engine/render/Gl.h"
#include "engine/window/Window.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

class ScenesDrawing : public testing::TestWithParam<const char*> {};

// What a scene shows in its first seconds of play, the enemies, shots and wrecks that it copies in included, was
// built when it loaded, behind the loading screen: a program or mesh built on a software rasteriser in the middle of
// the drive or the fight is a frame that stalls. Counted, not timed; every third frame is drawn.
TEST_P(ScenesDrawing, BuildNoProgramOrMeshInTheirFirstSecondsOfPlay) {
    const std::string scene = GetParam();
    Window window({1280, 720}, Window::Visibility::Offscreen);
    HeadlessGame game({.scene = scene, .prefs = ProfileFor(scene)});
    Screen& screen = window.GetScreen();
    World& world = game.GetWorld();
    screen.Draw(world);
    const GlBuilds loaded = Builds();
    game.afterFrame = [&](double) {
        if (world.SceneName() == scene && world.GetTime().frame % 3 == 0) screen.Draw(world);
    };
    game.Play(Bot::Play, 8);
    EXPECT_EQ(Builds().programs, loaded.programs);
    EXPECT_EQ(Builds().meshes, loaded.meshes);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenesDrawing, testing::Values("Car1", "Level1", "BossSaw", "Robot"));

}  // namespace

}  // namespace flushpoint
