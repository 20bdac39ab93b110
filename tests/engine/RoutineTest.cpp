/*
 * Runs routines in a small scene of two objects, A and B, each with a StepProbe. The helper
 * routines write to the shared journal when their wait ends; a test moves time on with Step or Run
 * and compares the journal, which TakeJournal empties for the next check. Actions hung on an entry
 * with On run inside Note, so a test can start routines, throw or destroy an object in the middle
 * of a frame.
 */
#include "engine/StepProbe.h"
#include "engine/animation/Tween.h"

namespace flushpoint {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The wait and the note are taken by value, because the routine lives on after the call that
// started it; the probe is only referred to.
Routine NoteAfter(StepProbe& probe, Wait wait, std::string note) {
    // A wait inside a condition, in a routine without locals, is what some compilers lay out wrongly.
    if (!co_await wait) note = "cancelled";
    probe.Note(note);
}

Routine NoteWhenDone(StepProbe& probe, Routine awaited) {
    co_await awaited;
    probe.Note("continued");
}

// The pointer is never read. It lives as long as the routine's frame, so its use count tells
// whether the frame was freed.
Routine Hold(StepProbe& probe, [[maybe_unused]] std::shared_ptr<int> held) {
    for (;;) {
        co_await NextFrame();
        probe.Note("held");
    }
}

class EngineRoutines : public ProbeSandbox {
protected:
    void SetUp() override { Begin("children: {A: {components: {StepProbe: }}, B: {components: {StepProbe: }}}"); }
};

TEST_F(EngineRoutines, AWaitForTheNextFrameNeverEndsInTheSameOne) {
    On("A frame", [&] {
        NoteAfter(Probe("A"), NextFrame(), "next");
        NoteAfter(Probe("A"), EndOfFrame(), "end");
    });
    On("A after");
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "A after", "A end"));
    // Without the hooks the second frame starts no new routines and notes no steps of its own.
    StepProbe::hooks.clear();
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A next"));
}

TEST_F(EngineRoutines, OnlyRealTimePassesInAPause) {
    NoteAfter(Probe("A"), Delay(1), "game");
    NoteAfter(Probe("A"), RealDelay(1), "real");
    GetWorld().GetTime().scale = 0;
    Run(1.05f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A real"));
    GetWorld().GetTime().scale = 2;
    // At double speed 0.45 seconds count as 0.9, just short of the delay of 1; the next 0.1 brings
    // it to 1.1.
    Run(0.45f);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Run(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A game"));
}

TEST_F(EngineRoutines, CancellingCutsShortOnlyTheWaitsBegunBefore) {
    CancellationSource source;
    NoteAfter(Probe("A"), Delay(100, source.Token()), "done");
    source.Cancel();
    // A token taken after Cancel is not cancelled, though it comes from the same source.
    NoteAfter(Probe("B"), Delay(0.05f, source.Token()), "done");
    Run(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A cancelled", "B done"));
}

TEST_F(EngineRoutines, EveryoneWhoAwaitsARoutineGoesOnAsItFinishes) {
    const Routine inner = NoteAfter(Probe("A"), NextFrame(), "inner");
    NoteWhenDone(Probe("A"), inner);
    NoteWhenDone(Probe("B"), inner);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A inner", "A continued", "B continued"));
}

TEST_F(EngineRoutines, StoppingOrAFaultEndsTheWholeChain) {
    NoteWhenDone(Probe("A"), NoteAfter(Probe("A"), NextFrame(), "stopped")).Stop();
    const Routine outer = NoteWhenDone(Probe("B"), NoteAfter(Probe("B"), NextFrame(), "faulty"));
    // The entry is written before the hook throws, so B faulty is in the journal but B continued
    // is not.
    On("B faulty", [] { throw Fault("broken"); });
    const ExpectedErrors errors("B (StepProbe): broken");
    Run(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("B faulty"));
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(EngineRoutines, ARoutineThatRemovesItsOwnObjectEndsAndIsFreed) {
    const auto held = std::make_shared<int>();
    On("A held", [&] { At("A").Destroy(); });
    // Starts another routine on an object that is already going; its frame must be freed too. The
    // hooks capture held by reference and add nothing to its count.
    On("A destroyed", [&] { Hold(Probe("A"), held); });
    Hold(Probe("A"), held);
    Run(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("A held", "A disabled", "A destroyed"));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(EngineRoutines, ASceneLoadEndsPendingRoutinesExceptThoseOfKeptObjects) {
    At("B").KeepAcrossLoads();
    for (const char* name : {"A", "B"}) NoteWhenDone(Probe(name), NoteAfter(Probe(name), Delay(0.5f), "waited"));
    // B is kept, but it waits on a routine of A, which ends with A, so B continued appears once
    // and not twice.
    NoteWhenDone(Probe("B"), NoteAfter(Probe("A"), RealDelay(0.5f), "never"));
    Load("Empty");
    Run(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("A disabled", "A destroyed", "B waited", "B continued"));
}

TEST_F(EngineRoutines, ATweenEndsExactlyOnItsGoalOrWithItsObject) {
    const Vec3 goal(0.1f, 7, -3);
    const Routine move = TweenPosition(Probe("A"), At("A"), goal, 0.5f);
    NoteWhenDone(Probe("A"), TweenRotation(Probe("A"), At("B"), Euler(0, 90, 0), 100));
    Run(0.25f);
    // Half the time covers three quarters of the way, so the move slows towards its goal.
    EXPECT_THAT(At("A").Position(), IsNearPoint(goal * 0.75f, 0.01f));
    At("B").Destroy();
    Run(0.3f);
    EXPECT_EQ(At("A").Position(), goal);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_THAT(TakeJournal(), testing::Contains("A continued"));
}

}  // namespace

}  // namespace flushpoint
