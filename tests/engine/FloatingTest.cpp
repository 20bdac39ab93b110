#include "engine/ui/Floating.h"
#include "support/OnScreen.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

// A camera ten metres back looks down +z: a metre at the origin is about 62 pixels of the 1280x720 screen. Each
// world canvas is 2 by 0.4 metres.
constexpr const char* kCrowd = R"(
children:
  Camera: {position: [0, 0, -10], components: {Camera: }}
  Hud:
    components: {Canvas: , KeptClear: }
    children:
      Banner: {anchor: top, position: [0, -10], size: [600, 100], components: {Image: {color: ink}}}
      # Hidden, it keeps nothing clear.
      Tint: {components: {Image: {color: red}, CanvasGroup: {opacity: 0}}}
  First: {size: [200, 40], components: {Canvas: {mode: world}, Floating: }}
  Second:
    size: [200, 40]
    components: {Canvas: {mode: world}, Floating: }
    children:
      Number: {size: [60, 30], components: {Label: {text: "-13"}, Floating: {kind: number}}}
  UnderTheBanner: {position: [0, 4.7, 0], size: [200, 40], components: {Canvas: {mode: world}, Floating: }}
  AtTheEdge: {position: [9.6, -2, 0], size: [200, 40], components: {Canvas: {mode: world}, Floating: }}
  OffTheScreen: {position: [20, -2, 0], size: [200, 40], components: {Canvas: {mode: world}, Floating: }}
  FarAway: {position: [0, -3, 80], size: [200, 40], components: {Canvas: {mode: world}, Floating: {farthest: 50}}}
  Behind: {position: [0, -3, -20], size: [200, 40], components: {Canvas: {mode: world}, Floating: }}
)";

class EngineFloating : public Sandbox {
protected:
    EngineFloating() { Play(kCrowd); }

    std::optional<ScreenBox> Shown(std::string_view path) { return BoxOf(GetWorld(), At(path)); }
};

TEST_F(EngineFloating, EachGivesWayToWhatWasPlacedBeforeItAndToWhatIsKeptClear) {
    const auto first = Shown("First");
    const auto second = Shown("Second");
    const auto number = Shown("Second/Number");
    const auto banner = Shown("Hud/Banner");
    const auto underBanner = Shown("UnderTheBanner");
    ASSERT_TRUE(first && second && number && banner && underBanner);
    // The younger bar rises just clear of the older one, which stays over its own place, in the screen's middle: a
    // little gap, or three times that once it has given way for a frame, so that it does not hop.
    EXPECT_NEAR((first->min.y + first->max.y) / 2, 360, 1);
    EXPECT_GT(second->min.y, first->max.y);
    EXPECT_LT(second->min.y, first->max.y + 3 * 0.015f * 720 + 1);
    // The number rises off its own bar and off the other.
    EXPECT_FALSE(number->Meets(*second));
    EXPECT_FALSE(number->Meets(*first));
    // No room above the banner, so below it.
    EXPECT_FALSE(underBanner->Meets(*banner));
    EXPECT_LT(underBanner->max.y, banner->min.y);
}

TEST_F(EngineFloating, WhatPokesOutComesInWholeAndWhatIsFarOrOutOfSightDoesNotShow) {
    const auto edge = Shown("AtTheEdge");
    ASSERT_TRUE(edge);
    EXPECT_LE(edge->max.x, 1280);
    EXPECT_GT(edge->max.x, 1250);
    for (const char* hidden : {"OffTheScreen", "FarAway", "Behind"}) EXPECT_FALSE(Shown(hidden)) << hidden;
    // Once the far one comes near enough, it fades back in.
    At("FarAway").SetPosition({0, -3, 30});
    Run(0.1f);
    EXPECT_TRUE(Shown("FarAway"));
    EXPECT_GT(At("FarAway").Get<Floating>()->Shown(), 0.4f);
}

TEST_F(EngineFloating, ABarThatGaveWaySettlesBackAtAGlideOnceItIsFree) {
    const float risen = Shown("Second")->min.y;
    At("First").SetPosition({0, -5, 0});
    Run(1.0f / 60);
    const float aFrameLater = Shown("Second")->min.y;
    EXPECT_LT(aFrameLater, risen);
    EXPECT_GT(aFrameLater, risen - 20);
    Run(1);
    EXPECT_NEAR((Shown("Second")->min.y + Shown("Second")->max.y) / 2, 360, 1);
}

}  // namespace

}  // namespace flushpoint
