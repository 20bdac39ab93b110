/*
 * Plays animator graphs and particle systems in a simulated world and compares state names, poses,
 * opacity and journalled calls with what the graph asks for. The fixture puts a StepProbe beside
 * the fighter's Animator, so that a Note event reaches the journal as "A hit". The fighter tests
 * set parameters, move time on and then look; the last two load scenes of their own.
 */
#include "engine/StepProbe.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace flushpoint {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EngineAnimation : public ProbeSandbox {
protected:
    void SetUp() override {
        content.AddFile("animators/fighter", R"(
parameters: {Attack: bool, Kick: int, Spin: trigger, Dead: bool, Hurt: trigger}
states:
  Idle: {loop: true, next: {Punch: Attack and Kick == 0, Kick: Attack and Kick > 0, Spin: Spin}}
  Punch:
    length: 1
    fade: 0
    ease: linear
    keys: {0: rest, 1: {Arm: {position: [0, 0, 2], opacity: 0}}}
    events: {0: Note(begin), 0.51: Note(hit), 0.52: Note(again), end: Note(end)}
    next: {Idle: end}
  Kick: {like: Punch}
  Spin: {length: 0.03, loop: true, events: {0.01: Note(whoosh)}}
  Hurt: {next: {Idle: end}}
  Dead: {final: true, events: {0: Note(died)}}
any: {Dead: Dead, Hurt: Hurt}
)");
        Begin(R"(
children:
  A:
    components: {StepProbe: , Animator: {graph: fighter}}
    children:
      Arm: {shape: box, position: [1, 0, 0]}
)");
    }

    Animator& Fighter() { return Get<Animator>("A"); }
    // Holds the bool for a single step. Left on, it would start the clip again as soon as Idle
    // came back.
    void Attack() {
        Fighter().SetBool("Attack", true);
        Step();
        Fighter().SetBool("Attack", false);
    }
};

TEST_F(EngineAnimation, EachEventFiresOncePerPassHoweverLongTheFrame) {
    Attack();
    // At fifty times the speed, a frame of 0.1 s stands for 5 s, well past the whole clip of 1 s.
    GetWorld().GetTime().scale = 50;
    for (int frame = 0; frame < 3; ++frame) GetWorld().Advance(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A begin", "A hit", "A again", "A end"));

    GetWorld().GetTime().scale = 1;
    Fighter().SetTrigger("Spin");
    // Passes of 0.03 s put the event at 0.01, 0.04 and 0.07 s; the next would come at 0.10 s.
    GetWorld().Advance(0.095f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A whoosh", "A whoosh", "A whoosh"));
}

TEST_F(EngineAnimation, ABoolSetForOneFramePlaysItsClipFromTheRestPoseAndBack) {
    Fighter().SetInt("Kick", 1);
    Attack();
    EXPECT_EQ(Fighter().StateName(), "Kick");
    // With the step inside Attack this makes half a second. The key is an offset from the rest
    // pose: half of [0, 0, 2] on top of (1, 0, 0) gives (1, 0, 1).
    Run(29.0f / 60);
    EXPECT_THAT(At("Arm").LocalPosition(), IsNearPoint(Vec3(1, 0, 1), 1e-3f));
    EXPECT_NEAR(Get<MeshRenderer>("Arm").color.alpha, 0.5f, 1e-3f);
    Run(1);
    EXPECT_EQ(Fighter().StateName(), "Idle");
    EXPECT_EQ(At("Arm").LocalPosition(), kRight);
}

TEST_F(EngineAnimation, AnAnyStateTransitionInterruptsOnceAndAFinalStateHolds) {
    Attack();
    Fighter().SetBool("Dead", true);
    Run(0.5f);
    // Dead stayed true for half a second, yet "died" is noted once, and the later Hurt trigger
    // cannot leave a final state.
    Fighter().SetBool("Dead", false);
    Fighter().SetTrigger("Hurt");
    Run(2);
    EXPECT_EQ(Fighter().StateName(), "Dead");
    EXPECT_THAT(TakeJournal(), ElementsAre("A begin", "A died"));
    EXPECT_THROW(Fighter().SetTrigger("Fly"), Fault);
}

TEST_F(EngineAnimation, AnEventThatSwitchesItsObjectOffEndsTheClip) {
    // "again" and "end" fall due in the same long frame, but must not fire once the object is off.
    On("A hit", [&] { At("A").SetActive(false); });
    Attack();
    GetWorld().GetTime().scale = 50;
    GetWorld().Advance(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A begin", "A hit", "A disabled"));
}

TEST_F(EngineAnimation, FadingAnObjectWithAGroupHidesItsChildrenWhateverTheOrderOfItsComponents) {
    content.AddFile("animators/fade", "states: {Gone: {fade: 0, keys: {0: {Panel: {opacity: 0}}}}}");
    for (const char* components : {"{CanvasGroup: , Image: }", "{Image: , CanvasGroup: }"}) {
        SCOPED_TRACE(components);
        Play(Concat("children: {Bar: {components: {Canvas: , Animator: {graph: fade}}, children: {Panel: {components: ",
                    components, ", children: {Number: {components: {Label: {text: '0'}}}}}}}}"));
        Run(0.1f);
        const std::vector<Placement> shown = LayOut(GetWorld(), true);
        EXPECT_TRUE(std::ranges::none_of(shown, [](const Placement& placement) { return placement.label; }));
    }
}

TEST_F(EngineAnimation, ParticlesLiveOnAfterAStopAndThenDie) {
    Play("children: {Smoke: {components: {ParticleSystem: {burst: 5, rate: 20, lifetime: 1}}}}");
    auto& smoke = Get<ParticleSystem>("Smoke");
    Run(0.5f);
    smoke.Stop();
    Run(0.3f);
    // The burst of 5 and half a second at 20 a second make 15, none of them yet 1 s old.
    EXPECT_NEAR(smoke.Particles().size(), 15, 1);
    Run(1);
    EXPECT_THAT(smoke.Particles(), IsEmpty());
}

}  // namespace

}  // namespace flushpoint
