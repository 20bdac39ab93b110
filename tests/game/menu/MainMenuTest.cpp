#include <gtest/gtest.h>

#include "engine/effects/Camera.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/Layout.h"
#include "game/services/skins/SkinsHandler.h"
#include "playtest/HeadlessGame.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// The highest pixel row of the screen that a shape of the object reaches, counted from the bottom.
float TopOnScreen(Object& shown, const Camera& camera) {
    float top = -1e9f;
    for (const MeshRenderer* shape : shown.GetAllInChildren<MeshRenderer>()) {
        if (!shape->Self().IsActive() || !shape->IsEnabled()) continue;
        const Mat4 matrix = shape->ShapeMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{(corner & 1) - 0.5f, ((corner >> 1) & 1) - 0.5f, ((corner >> 2) & 1) - 0.5f};
            top = std::max(top, camera.WorldToScreen(matrix * Vec4(local, 1)).y);
        }
    }
    return top;
}

class MenuHero : public testing::TestWithParam<Vec2> {};

// Whichever hero the player has on, its head shows whole beneath the level's progress at the top of the menu, on a
// wide screen as on a square one.
TEST_P(MenuHero, StandsClearOfTheLevelPanel) {
    std::vector<std::string> skins;
    {
        HeadlessGame probe({.prefs = {{"Language", "English"}}});
        for (const auto& list :
             {SkinsHandler::Instance->GetBoughtSkins(), SkinsHandler::Instance->GetNotBoughtSkins()}) {
            for (const PlayerSkin* skin : list) skins.push_back(skin->Name);
        }
    }
    ASSERT_FALSE(skins.empty());
    for (const std::string& skin : skins) {
        SCOPED_TRACE(skin);
        HeadlessGame game({.prefs = {{"Language", "English"}, {"EquippedSkin", skin}}, .window = GetParam()});
        game.Run(1);
        float panelBottom = 1e9f;
        for (const Placement& shown : LayOut(game.GetWorld(), false)) {
            if (shown.object->Name() == "Progress") panelBottom = shown.ToScreen({0, -shown.size.y / 2}).y;
        }
        ASSERT_LT(panelBottom, GetParam().y);
        const float top = TopOnScreen(*game.FindObject("HeroOnDisplay"), *Camera::Main(game.GetWorld()));
        EXPECT_LT(top, panelBottom) << "the panel's lower edge is at " << panelBottom;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuHero, testing::Values(Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)));

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The camera steps back for a hero only as far as its head needs: a tall one comes up to the kept top of the screen,
// and a short one is seen from nearest, where the menu puts the camera.
TEST_P(MenuHero, IsFramedNoSmallerThanItsHeadNeeds) {
    struct Framing {
        const char* skin;
        float back;
        float top;
    };
    std::vector<Framing> framings;
    float kept = 0;
    for (const char* skin : {"Agent", "CameraWoman", "TvMan", "CameraTitan", "SpeakerTitan", "Moxen"}) {
        HeadlessGame game(
            {.prefs = {{"Language", "English"}, {"EquippedSkin", skin}, {skin, 1}}, .window = GetParam()});
        game.Run(1);
        const Camera& camera = *Camera::Main(game.GetWorld());
        kept = GetParam().y * (1 - static_cast<float>(Tuned(camera.Self(), "HeroFraming", "_clearTop")));
        framings.push_back({skin, -glm::dot(camera.Position(), camera.Self().Forward()),
                            TopOnScreen(*game.FindObject("HeroOnDisplay"), camera)});
    }
    const float nearest = std::ranges::min(framings, {}, &Framing::back).back;
    int tall = 0;
    for (const Framing& framing : framings) {
        SCOPED_TRACE(framing.skin);
        EXPECT_LE(framing.top, kept + 1);
        if (framing.back < nearest + 0.01f) continue;
        ++tall;
        // The head sways as it idles, and the camera keeps back as far as the highest sway needed.
        EXPECT_GT(framing.top, kept - 12) << "a tall hero's head comes up to the kept top";
    }
    EXPECT_GT(tall, 0);
    EXPECT_LT(tall, static_cast<int>(framings.size()));
}

}  // namespace

}  // namespace flushpoint
