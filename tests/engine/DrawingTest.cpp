#include <GLES3/gl3.h>

#include "engine/StepProbe.h"
#include "engine/effects/Camera.h"
#include "engine/effects/Environment.h"
#include "engine/render/Gl.h"
#include "engine/ui/Image.h"
#include "engine/window/Window.h"

namespace flushpoint {

namespace {

// Glowing shapes show their own colour whatever the light. The sun stands to the left.
constexpr const char* kStillLife = R"(
children:
  Air: {components: {Environment: {zenith: blue, horizon: blue, sunAngles: [45, 90]}}}
  Camera: {position: [0, 4, -10], components: {Camera: }}
  Floor: {shape: block, size: [30, 1, 30], position: [0, -0.5, 0], color: concrete, static: true}
  Ball: {shape: sphere, size: 2, position: [0, 4, 0], color: red, glow: 1}
  Behind: {shape: block, size: [4, 1, 1], position: [0, 4, 3], color: green, glow: 1, static: true}
  Hud:
    components: {Canvas: }
    children:
      Panel: {anchor: top-left, size: 200, components: {Image: {color: gold}}}
)";

class EngineDrawing : public Sandbox {
protected:
    static Vec3 ColorAt(Vec2 pixel) {
        glm::u8vec4 color;
        glReadPixels(Truncate(pixel.x), Truncate(pixel.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
        return Vec3(color) / 255.0f;
    }
    Vec3 ColorOf(Vec3 point) { return ColorAt(Find<Camera>()->WorldToScreen(point)); }
    auto Shows(const char* color) { return IsNearPoint(content.FindColor(color)->rgb, 0.12f); }

    Display& display = GetWorld().GetDisplay();
    Window window{display.size, Window::Visibility::Offscreen};
};

TEST_F(EngineDrawing, BothQualitiesShowTheSceneInDepthAndOnlyTheHighOneShadows) {
    Play(kStillLife);
    for (const int quality : {Display::kHighQuality, Display::kLowQuality}) {
        display.qualityLevel = quality;
        window.GetScreen().Draw(GetWorld());
        EXPECT_THAT(ColorOf({0, 4, 0}), Shows("red"));
        EXPECT_THAT(ColorOf({1.8f, 4, 2.5f}), Shows("green"));
        EXPECT_THAT(ColorAt({900, 700}), Shows("blue"));
        EXPECT_THAT(ColorAt({100, 620}), Shows("gold"));
        EXPECT_EQ(ColorOf({4, 0, 0}).x < ColorOf({-4, 0, 0}).x - 0.1f, quality == Display::kHighQuality);
    }
    At("Behind").Destroy();
    Step();
    window.GetScreen().Draw(GetWorld());
    EXPECT_THAT(ColorOf({1.8f, 4, 2.5f}), Shows("blue")) << "merged scenery must follow the scene";

    display.size = {1, 1};
    window.GetScreen().Draw(GetWorld());
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(EngineDrawing, TheSceneryShadowFollowsTheSunAndTheScenery) {
    Play(R"(
children:
  Air: {components: {Environment: {sunAngles: [45, 90]}}}
  Camera: {position: [0, 4, -10], components: {Camera: }}
  Floor: {shape: block, size: [30, 1, 30], position: [0, -0.5, 0], color: concrete, static: true}
  Pillar: {shape: block, size: [1, 4, 1], position: [0, 2, 0], color: concrete, static: true}
)");
    const auto shadeAt = [this](float x) {
        window.GetScreen().Draw(GetWorld());
        return ColorOf({x, 0, 0}).x;
    };
    EXPECT_LT(shadeAt(2.5f), shadeAt(-2.5f) - 0.1f);
    Get<Environment>("Air").sunAngles.y = -90;
    EXPECT_LT(shadeAt(-2.5f), shadeAt(2.5f) - 0.1f) << "the shadow must turn with the sun";
    At("Pillar").Destroy();
    Step();
    EXPECT_NEAR(shadeAt(-2.5f), shadeAt(2.5f), 0.02f) << "a shadow must go with its caster";
}

TEST_F(EngineDrawing, ASolidScreenOverTheSceneSparesDrawingIt) {
    Play(std::string(kStillLife) + "      Cover: {anchor: fill, components: {Image: {color: navy}}}\n");
    Image& cover = Get<Image>("Hud/Cover");
    for (const auto& [opacity, radius, showsScene] :
         {std::tuple{1.0f, 0.0f, false}, {0.5f, 0.0f, true}, {1.0f, 40.0f, true}}) {
        cover.color.alpha = opacity;
        cover.radius = radius;
        const int triangles = window.GetScreen().Draw(GetWorld());
        EXPECT_EQ(triangles > 10, showsScene) << "opacity " << opacity << ", corners of " << radius;
        // Where the cover is, it is all that shows, unless light comes through it.
        EXPECT_EQ(Distance(ColorOf({0, 4, 0}), content.FindColor("navy")->rgb) > 0.12f, opacity < 1);
    }
}

// Everything that the scene holds, shown or not, is built at the first drawing after the load, behind the loading
// screen: a lamp, a new shape and a text that come into view later, the sun and the stars turning up, the quality
// changed in the settings and a cover over the scene build no program, mesh or letter in play. Counted, for the
// driver's first drawing with a new program is what stalls a frame.
TEST_F(EngineDrawing, NothingIsBuiltInPlayThatTheLoadedSceneCouldNeed) {
    Play(std::string(kStillLife) + R"(
      Sign: {active: false, anchor: center, size: [300, 60], components: {Label: {text: "Жми Q, amigo!"}}}
  Later:
    active: false
    children:
      Lamp: {position: [0, 3, -3], components: {Light: {color: white, intensity: 2, range: 8}}}
      Barrel: {shape: cylinder, sides: 9, size: [1, 2, 1], position: [2, 1, 0], color: red}
      Pane: {shape: block, size: [2, 2, 0.1], position: [-2, 2, -2], color: blue 0.5}
)");
    Screen& screen = window.GetScreen();
    screen.Draw(GetWorld());
    const GlBuilds loaded = Builds();
    At("Later").SetActive(true);
    At("Hud/Sign").SetActive(true);
    Environment& air = Get<Environment>("Air");
    air.stars = 1;
    for (const float sunTurn : {0.0f, 180.0f}) {
        air.sunAngles = {10, sunTurn};
        for (const int quality : {Display::kLowQuality, Display::kHighQuality}) {
            display.qualityLevel = quality;
            Step();
            screen.Draw(GetWorld());
        }
    }
    const GlBuilds played = Builds();
    EXPECT_EQ(played.programs, loaded.programs);
    EXPECT_EQ(played.meshes, loaded.meshes);
    EXPECT_EQ(played.pictures, loaded.pictures);
}

}  // namespace

}  // namespace flushpoint
