#include <gtest/gtest.h>

#include "engine/effects/Camera.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/Layout.h"
#include "game/services/skins/SkinsHandler.h"
#include "playtest/HeadlessGame.h"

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
