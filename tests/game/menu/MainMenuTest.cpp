#include <gtest/gtest.h>

#include "engine/effects/Camera.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/Layout.h"
#include "game/services/skins/SkinsHandler.h"
#include "playtest/HeadlessGame.h"
#include "support/BossArena.h"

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

/// The names of every hero in the catalogue, owned or not.
std::vector<std::string> EverySkin() {
    std::vector<std::string> skins;
    HeadlessGame probe({.prefs = {{"Language", "English"}}});
    for (const auto& list : {SkinsHandler::Instance->GetBoughtSkins(), SkinsHandler::Instance->GetNotBoughtSkins()}) {
        for (const PlayerSkin* skin : list) skins.push_back(skin->Name);
    }
    return skins;
}

class MenuHero : public testing::TestWithParam<Vec2> {};

// Whichever hero the player has on, its head shows whole beneath the level's progress at the top of the menu, on a
// wide screen as on a square one.
TEST_P(MenuHero, StandsClearOfTheLevelPanel) {
    const std::vector<std::string> skins = EverySkin();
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

/// A stage like the menu's: a camera that frames the equipped hero, standing where a case puts it.
std::string FramingStage(float back) {
    return AddShippedScene(Concat("FramingStage", back), Concat(R"(
children:
  Services: {extends: services/all}
  Camera:
    position: [0, 1.5, )",
                                                                -back, R"(]
    rotation: [5, 0, 0]
    components:
      Camera: {fieldOfView: 40}
      HeroFraming: {_subject: /HeroOnDisplay, _camera: ., _clearTop: 0.2}
  HeroOnDisplay:
    rotation: [0, 200, 0]
    components:
      PlayerVisualSpawner: {_parent: .}
)"));
}

// The camera steps back from where it was put only as far as the hero needs for its head to stay under the top fifth
// of the screen: a hero too tall for that spot is framed with its head just under that line, one short enough is seen
// from the spot itself. Placed close, every hero is framed; placed far, none needs to be.
TEST(MenuFraming, PutsTheHerosHeadJustUnderTheKeptTopAndNoFurther) {
    const std::vector<std::string> skins = EverySkin();
    ASSERT_FALSE(skins.empty());
    enum Framed { kEvery, kSome, kNone };
    for (const auto& [back, expected] : {std::pair{3.0f, kEvery}, std::pair{5.4f, kSome}, std::pair{14.0f, kNone}}) {
        int framed = 0;
        for (const std::string& skin : skins) {
            SCOPED_TRACE(Concat(skin, " with the camera ", back, " back"));
            HeadlessGame game({.scene = FramingStage(back), .prefs = {{"EquippedSkin", skin}}});
            game.Run(1);
            const Camera& camera = *Camera::Main(game.GetWorld());
            const float line = game.GetWorld().GetDisplay().size.y * 0.8f;
            const float top = TopOnScreen(*game.FindObject("HeroOnDisplay"), camera);
            EXPECT_LE(top, line + 1);
            // A hero that sways may push the camera back a little beyond its still pose.
            const bool stepped = camera.Position().z < -back - 1e-3f;
            if (stepped) {
                ++framed;
                EXPECT_GT(top, line - 5) << "stepped back too far";
            }
        }
        const int all = static_cast<int>(skins.size());
        EXPECT_EQ(framed == all, expected == kEvery) << framed << " of " << all << " framed from " << back;
        EXPECT_EQ(framed == 0, expected == kNone) << framed << " of " << all << " framed from " << back;
    }
}

}  // namespace

}  // namespace flushpoint
