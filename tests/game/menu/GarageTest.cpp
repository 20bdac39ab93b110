/*
 * Checks that a percentage label counts toward its slider's value at a set speed per frame, by
 * playing a small scene, moving the slider and collecting the label's text after each step.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

class RobotProgressBar : public Sandbox {
protected:
    void Show(float speed, float value) {
        Play(Concat(R"(
children:
  Overlay:
    components: {Canvas: {}}
    children:
      Bar:
        size: [500, 50]
        components:
          Slider: {fill: Fill, value: )",
                    value, R"(}
          RobotProgressBarHandler: {_slider: ., _text: Percent, _speed: )",
                    speed, R"(}
        children:
          Fill:
            components:
              Image: {color: cyan}
          Percent:
            components:
              Label: {}
)"));
    }

    /// The labels of the next frames, after the slider jumps.
    std::vector<std::string> Follow(float value, int frames) {
        // The scene carries over between calls, so each count starts where the last one ended;
        // Show must have run first.
        Get<Slider>("Bar").value = value;
        std::vector<std::string> shown;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            shown.push_back(Get<Label>("Percent").Text());
        }
        return shown;
    }
};

TEST_F(RobotProgressBar, CountsTowardTheSliderByWholePointsAFrame) {
    Show(5, 0.4f);
    EXPECT_EQ(Get<Label>("Percent").Text(), "40%");
    EXPECT_THAT(Follow(0.8f, 9), testing::ElementsAre("45%", "50%", "55%", "60%", "65%", "70%", "75%", "80%", "80%"));
    // The gap of 2 is smaller than the step of 5, so the count lands on 78 instead of overshooting
    // to 75.
    EXPECT_THAT(Follow(0.78f, 2), testing::ElementsAre("78%", "78%"));
}

TEST_F(RobotProgressBar, BelowOnePointAFrameItRisesAndFallsAtThatRate) {
    Show(0.5f, 0.4f);
    // The fraction is kept between frames but cut from the text: 40.5, 41, 41.5, 42.
    EXPECT_THAT(Follow(0.8f, 4), testing::ElementsAre("40%", "41%", "41%", "42%"));
    EXPECT_THAT(Follow(0.2f, 3), testing::ElementsAre("41%", "41%", "40%"));
}

}  // namespace

}  // namespace flushpoint
