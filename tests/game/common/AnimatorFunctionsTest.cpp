#include "engine/animation/Animator.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

class AnimatorFunctions : public ShippedSandbox {};

TEST_F(AnimatorFunctions, ABoolRaisedByAClipGoesDownAfterItsDelay) {
    // The loud hero's horns, set off by the clip of its body, as its roar does.
    content.AddFile("animators/roar", "states: {Roar: {length: 5, events: {0.1: Head:Trigger}}}");
    Play(R"(
children:
  Hero:
    components: {Animator: {graph: roar}}
    children:
      Head:
        components:
          Animator: {graph: heroes/horns}
          AnimatorBoolTriggerFunction: {_animator: ., _key: Blaring, _resetDelay: 1.15}
        children: {Horns: {}}
)");
    const Animator& horns = Get<Animator>("Hero/Head");
    Run(0.2f);
    EXPECT_TRUE(horns.GetBool("Blaring"));
    Run(1);
    EXPECT_TRUE(horns.GetBool("Blaring"));
    Run(0.2f);
    EXPECT_FALSE(horns.GetBool("Blaring"));
    Run(0.5f);
    EXPECT_EQ(horns.StateName(), "Quiet");
}

}  // namespace

}  // namespace flushpoint
