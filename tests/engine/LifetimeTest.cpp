/*
 * Pins down when objects and components are created, enabled, started, stepped, disabled and
 * destroyed, and what handles and events do when their targets go in the midst of it. Probes write
 * each step to a shared journal, and actions hooked to a step with On let a test remove or create
 * objects from inside it. Removal is put off to the end of the frame, so a test has to run one
 * before it looks for the effect. The last tests check the movement and angle helpers that objects
 * are placed with.
 */
#include "engine/StepProbe.h"
#include "engine/physics/Physics.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Child sits between A and B in the text, so the expected lists show that a parent's children come
// before its next sibling.
constexpr const char* kFamily = R"(
children:
  A:
    components: {StepProbe: }
    children:
      Child: {components: {StepProbe: }}
  B: {components: {StepProbe: }}
)";

/// Override the steps that once put a component on its roster or in the physics, and chain neither.
class Lamp : public Listed<Lamp> {
public:
    // Counts calls of the override, to show that it runs once for each time the component goes
    // live.
    int switchedOn = 0;

private:
    void WhenEnabled() override { ++switchedOn; }
    void WhenDisabled() override {}
};

class Bumper : public SphereCollider {
    void WhenEnabled() override {}
    void WhenDisabled() override {}
};

class EngineLifetime : public ProbeSandbox {
protected:
    // The template is added to the content on the spot, and the copy takes its name from it, as
    // Guest. A hook may already have marked the copy for removal when this returns, so a caller
    // who wants to know keeps it in a Ref.
    Object& SpawnGuest() {
        content.AddFile("templates/guest", "components: {StepProbe: }");
        return GetWorld().Spawn({&content.Template("guest")}, {});
    }
};

TEST_F(EngineLifetime, ASceneIsCreatedThenAnnouncedThenStartedInFileOrder) {
    Tracked listener;
    // Attached before the scene is played, and writing to the probes' own journal, so that the
    // announcement shows its place among their steps.
    GetWorld().OnSceneLoaded.Attach(&listener, [] { StepProbe::journal.push_back("loaded"); });
    Play(kFamily);
    EXPECT_THAT(TakeJournal(), ElementsAre("A created", "A enabled", "Child created", "Child enabled", "B created",
                                           "B enabled", "loaded", "A started", "Child started", "B started"));
}

// Thirty seconds are cut to the longest frame, which gives five physics steps here. The after step
// of A comes behind the frame step of B: one kind of step is finished for the whole scene before
// the next begins. Frame, physics and after steps are noted only where On asks for them.
TEST_F(EngineLifetime, AFrameRunsItsStepsInOrderAndIsCapped) {
    Begin(kFamily);
    On("A physics", [&] { EXPECT_EQ(Probe("A").DeltaTime(), Time::kPhysicsStep); });
    On("A after");
    On("B frame", [&] { EXPECT_EQ(Probe("B").DeltaTime(), Time::kLongestFrame); });
    GetWorld().Advance(30);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A physics", "A physics", "A physics", "A physics", "A physics", "B frame", "A after"));
}

TEST_F(EngineLifetime, ACopyIsCreatedAtOnceAndStartedLater) {
    SpawnGuest();
    EXPECT_THAT(TakeJournal(), ElementsAre("Guest created", "Guest enabled"));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Guest started"));
}

// Destroy is called from within the guest's own creation, before Spawn has returned.
TEST_F(EngineLifetime, AnObjectRemovedWhileBeingCreatedNeverStarts) {
    On("Guest created", [&] { At("Guest").Destroy(); });
    const Ref<Object> guest = SpawnGuest();
    Run(0.1f);
    EXPECT_FALSE(guest);
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("Guest started")));
}

TEST_F(EngineLifetime, AnInactiveObjectIsCreatedWhenSwitchedOnAndStartsOnlyOnce) {
    Play("children: {A: {active: false, components: {StepProbe: }}}");
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The first switch creates, enables and starts; the last one only enables, since creation and
    // start happen once.
    for (const bool active : {true, false, true}) {
        At("A").SetActive(active);
        Step();
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("A created", "A enabled", "A started", "A disabled", "A enabled"));
}

TEST_F(EngineLifetime, RemovalInAStepWaitsForTheFrameAndDisablesAllBeforeFreeingAny) {
    Begin(kFamily);
    // A handle to an object that goes along with its parent, to watch how long it stays valid.
    const Ref<StepProbe> child = Probe("Child");
    On("A frame", [&] {
        At("A").Destroy();
        At("B").Destroy();
    });
    On("B frame");
    // Child's own destroy step has already run by now, yet its handle still holds: nothing is
    // freed until the last destroy step is done.
    On("B destroyed", [&] { EXPECT_TRUE(child); });
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("A frame", "B frame", "A disabled", "Child disabled", "B disabled",
                                           "A destroyed", "Child destroyed", "B destroyed"));
    SpawnGuest();
    EXPECT_FALSE(child) << "a new object must not revive an old handle";
}

// While A is being disabled, its hook removes B and hangs a new object under A itself. Both have
// to be gone after a few frames, the guest having received its destroy step as well.
TEST_F(EngineLifetime, DisableStepsMayRemoveAndCreateObjects) {
    Begin(kFamily);
    Ref<Object> guest;
    On("A disabled", [&] {
        At("B").Destroy();
        guest = SpawnGuest();
        guest->SetParent(At("A"));
    });
    At("A").Destroy();
    Run(0.1f);
    EXPECT_FALSE(guest);
    EXPECT_THAT(GetWorld().FindAll<StepProbe>(true), IsEmpty());
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"Guest destroyed", "B destroyed"}));
}

TEST_F(EngineLifetime, AComponentIsListedAndCollidesJustWhileLiveWhateverItOverrides) {
    Play("children: {Post: {}}");
    Lamp& lamp = At("Post").Add<Lamp>();
    Bumper& bumper = At("Post").Add<Bumper>();
    // Counts the lamps on the roster and the colliders touching a unit ball at the origin, where
    // Post stands.
    const auto present = [&] {
        int lamps = 0;
        Lamp::ForEach(GetWorld(), [&lamps](Lamp&) { ++lamps; });
        const auto bumpers = static_cast<int>(GetWorld().GetPhysics().OverlapSphere(kZero, 1, LayerMask::All()).size());
        return std::pair(lamps, bumpers);
    };
    EXPECT_EQ(present(), std::pair(1, 1));
    lamp.SetEnabled(false);
    bumper.SetEnabled(false);
    EXPECT_EQ(present(), std::pair(0, 0));
    At("Post").SetActive(false);
    // Enabling a component under an inactive object does not make it live: both have to be on.
    lamp.SetEnabled(true);
    bumper.SetEnabled(true);
    EXPECT_EQ(present(), std::pair(0, 0));
    At("Post").SetActive(true);
    EXPECT_EQ(present(), std::pair(1, 1));
    // Once when it was added and once when Post came back; enabling it under the inactive Post did
    // not count.
    EXPECT_EQ(lamp.switchedOn, 2);
    At("Post").Destroy();
    Step();
    EXPECT_EQ(present(), std::pair(0, 0));
}

TEST(EngineTypes, AComponentOrPilotNameRegisteredTwiceStopsTheProgram) {
    // This style runs the dying statement in a freshly started process, so the registries of this
    // one stay as they are.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TypeInfo impostor{.name = "StepProbe"};
    EXPECT_DEATH(TypeInfo::Register(impostor, typeid(Lamp)), "two component classes are registered as \"StepProbe\"");
    EXPECT_DEATH(Pilot::Register("ArenaPilot", nullptr), "two pilots are registered as \"ArenaPilot\"");
}

// The unset link raises an error that ends Child's callback alone. B still gets its frame, and the
// report names the object by its path and component.
TEST_F(EngineLifetime, AnEmptyLinkEndsOneCallbackAndNamesItsObject) {
    Begin(kFamily);
    On("Child frame", [&] { Probe("Child").link->Destroy(); });
    On("B frame");
    const ExpectedErrors errors("A/Child (StepProbe)");
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("Child frame", "B frame"));
}

TEST_F(EngineLifetime, OnlyKeptObjectsOutliveALoadAndABrokenSceneChangesNothing) {
    Play(kFamily);
    At("Child").KeepAcrossLoads();
    {
        // Kept to this block, so that errors from the later load are not expected by it.
        const ExpectedErrors errors("Nonsense");
        EXPECT_THROW(Play("children: {X: {components: {Nonsense: }}}"), Fault);
    }
    EXPECT_TRUE(FindObject("A"));
    // Child outlives the load although its parent A does not.
    Load("Empty");
    EXPECT_EQ(GetWorld().SceneIndex(), 0);
    EXPECT_FALSE(FindObject("A"));
    EXPECT_TRUE(FindObject("Child"));
}

// In the first raise the first listener frees one owner, detaches another and attaches a third.
// The freed one is skipped, the detached one still hears 1 because it was attached when the raise
// began, and the late one hears only 2. By then the first, attached for one raise, is gone.
TEST_F(EngineLifetime, ARaiseCallsThoseAttachedWhenItBeganUnlessTheyAreGone) {
    Event<int> event;
    std::vector<std::string> calls;
    Tracked first, detached, late;
    auto gone = std::make_unique<Tracked>();
    event.AttachOnce(&first, [&](int value) {
        calls.push_back(Concat("first ", value));
        gone.reset();
        event.DetachAll(&detached);
        event.Attach(&late, [&](int later) { calls.push_back(Concat("late ", later)); });
    });
    event.Attach(gone.get(), [&] { calls.push_back("gone"); });
    event.Attach(&detached, [&] { calls.push_back("detached"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "detached", "late 2"));
}

TEST_F(EngineLifetime, ARaiseSurvivesAFaultyListenerAndTheEndOfItsEvent) {
    Begin(kFamily);
    auto event = std::make_unique<Event<const std::string&>>();
    // The listener destroys the event that is calling it and then throws; those behind it must
    // still be called.
    event->Attach(&Probe("A"), [&] {
        event.reset();
        throw Fault("broken");
    });
    event->Attach(&Probe("B"), &StepProbe::Note);
    event->Attach(&Probe("B"), &StepProbe::Note);
    // Attaching twice makes two entries and detaching takes away one, so B hears the event once.
    event->Detach(&Probe("B"), &StepProbe::Note);
    const ExpectedErrors errors("broken");
    event->Raise("heard");
    EXPECT_THAT(TakeJournal(), ElementsAre("B heard"));
}

// B starts about 34.5 from the goal, so 115 of the 500 steps get it there. The comparison is exact
// although A turns, shifts and shrinks B: a goal that came back rounded would never count as
// reached.
TEST_F(EngineLifetime, MovingTowardAGoalArrivesExactlyUnderAnyParent) {
    Play("children: {A: {position: [31, 7, -90], rotation: [20, 130, 5], scale: 0.37, children: {B: }}}");
    Object& object = At("B");
    const Vec3 goal(3.3f, 0.1f, -70.7f);
    const Quat facing = Euler(10, -77, 0);
    for (int step = 0; step < 500; ++step) {
        object.SetPosition(MoveToward(object.Position(), goal, 0.3f));
        object.SetRotation(RotateToward(object.Rotation(), facing, 1));
    }
    EXPECT_EQ(object.Position(), goal);
    EXPECT_EQ(object.Rotation(), facing);

    // Leaving the parent keeps the place and size in the world, so the 0.37 becomes B's own scale,
    // now only to within rounding.
    object.SetParent(nullptr);
    EXPECT_THAT(object.Position(), IsNearPoint(goal, 1e-3f));
    EXPECT_THAT(object.Scale(), IsNearPoint(Vec3(0.37f), 1e-4f));
}

TEST(EngineMath, AnglesAreLeftHandedAndPositivePitchLooksDown) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNearPoint(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNearPoint(-kUp, 1e-5f));
    // Tells the order of the turns: roll takes right to up, pitch takes up to forward, and yaw
    // takes forward back to right.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNearPoint(kRight, 1e-5f));
    EXPECT_THAT(EulerAngles(Euler(20, -130, 45)), IsNearPoint(Vec3(20, -130, 45), 1e-2f));
    // Straight up and down are included because there the usual up direction cannot settle the
    // roll.
    for (const Vec3 direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNearPoint(Normalized(direction), 1e-5f));
    }
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
}

}  // namespace

}  // namespace flushpoint
