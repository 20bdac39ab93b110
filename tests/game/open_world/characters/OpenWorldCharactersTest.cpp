/*
 * Plays small scenes built from the shipped characters and checks how toilets, agents and chasers
 * find targets, fight, revive, wave and follow. Each test hands its characters to PlayYard, lets
 * game time pass with Step, Run or RunUntil, and then reads the outcome from brains, health,
 * positions and animator states. Times given to RunUntil are upper limits, so a test fails when
 * the awaited event comes too late. Where timing would blur a result, a test acts directly on
 * health, targets or positions instead of waiting for the AI to get there.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/open_world/characters/OpenWorldAgentAI.h"
#include "game/open_world/characters/OpenWorldAgentStates.h"
#include "game/open_world/characters/OpenWorldFightHandler.h"
#include "game/open_world/characters/OpenWorldGroupLeader.h"
#include "game/open_world/characters/OpenWorldStates.h"
#include "support/Sandbox.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// A yard with the shipped characters, who are placed by each test.
constexpr const char* kYard = R"(
children:
  Sounds: {components: {ClipHolder: {_clips: "*"}}}
  Surface: {components: {NavMeshSurface: }}
  Floor: {shape: block, size: [80, 1, 80], position: [0, -0.5, 0], solid: true, static: true, layer: Map}
)";

class OpenWorldCharacters : public ShippedSandbox {
protected:
    // The text is appended to the children of kYard, so each character must be indented by two
    // spaces to become their sibling.
    void PlayYard(const std::string& characters) { Play(Concat(kYard, characters)); }

    // Brain serves both sides, while Agent reaches what only agents carry, such as Reviving,
    // Dancing and Waving.
    OpenWorldAI& Brain(std::string_view path) { return Get<OpenWorldAI>(path); }
    OpenWorldAgentAI& Agent(std::string_view path) { return Get<OpenWorldAgentAI>(path); }
    HealthHandler& Health(std::string_view path) { return Get<HealthHandler>(path); }
    template <class State>
    bool In(std::string_view path) {
        // The cast also accepts a state derived from State, and gives false when there is no
        // current state.
        return dynamic_cast<State*>(Brain(path).GetStateMachine().GetCurrentState()) != nullptr;
    }
};

TEST_F(OpenWorldCharacters, WithNothingToChaseAndNoWaypointsACharacterStandsStill) {
    PlayYard(R"(
  Toilet: {extends: open_world/characters/toilet, position: [3, 0, 4]}
  Agent: {extends: open_world/characters/agent, position: [-20, 0, -20]}
)");
    Run(3);
    // Positions are compared exactly, so even a slight drift over the three seconds would fail.
    EXPECT_EQ(At("Toilet").Position(), Vec3(3, 0, 4));
    EXPECT_EQ(At("Agent").Position(), Vec3(-20, 0, -20));
    EXPECT_FALSE(Brain("Toilet").GetTarget());
}

TEST_F(OpenWorldCharacters, AMarkerWithoutHealthIsNeverHuntedNorHurt) {
    PlayYard(R"(
  Dummy:
    position: [1.5, 0, 0]
    components:
      CapsuleCollider: {radius: 0.5, height: 2, center: [0, 1, 0]}
      OpenWorldAITarget: {TargetType: Toilet}
  Agent: {extends: open_world/characters/agent}
)");
    Run(3);
    // The marker stands only 1.5 from the agent and is typed as a toilet, so distance or side
    // can't explain why it is passed over: it has no health.
    EXPECT_FALSE(Brain("Agent").GetTarget());
    EXPECT_TRUE(In<OpenWorldAgentMoveState>("Agent"));

    // Even made the target by hand, it takes the punches without harm or fault.
    Brain("Agent").SetTarget(At("Dummy"));
    // No expectation follows, because the marker has no health to read. The test passes if the
    // blow and the next frame run through.
    Brain("Agent").GetFightHandler().TriggerAttack();
    Step();
}

TEST_F(OpenWorldCharacters, AgentsAndToiletsSeekOutTheNearestLivingEnemyOfTheOtherSide) {
    PlayYard(R"(
  Near: {extends: open_world/characters/toilet, position: [0, 0, 4]}
  Far: {extends: open_world/characters/toilet, position: [0, 0, -7]}
  Fellow: {extends: open_world/characters/agent_speaker, position: [0, 0, -3]}
  Agent: {extends: open_world/characters/agent_screen}
)");
    // The dead toilet is 4 away and the living one 7, so an agent that chose by distance alone
    // would pick Near. For Far, the speaker is 4 away and the screen agent 7, so its target is
    // Fellow.
    Health("Near").Kill();
    ASSERT_TRUE(RunUntil([&] { return Brain("Agent").GetTarget() == Ref<Object>(At("Far")); }, 0.5f));
    EXPECT_EQ(Brain("Far").GetTarget(), Ref<Object>(At("Fellow")));
    EXPECT_TRUE(In<OpenWorldAgentFightState>("Agent"));
    EXPECT_TRUE(In<OpenWorldDeathState>("Near"));
}

// A foe taken away in the middle of a fight, as a scene's clearing does, ends the fight: the toilet walks on.
TEST_F(OpenWorldCharacters, AFoeTakenAwayMidFightEndsTheFight) {
    PlayYard(R"(
  Toilet: {extends: open_world/characters/toilet, position: [0, 0, 4]}
  Agent: {extends: open_world/characters/agent}
)");
    // The fight has to be under way before the agent is destroyed, or the test would only show
    // that a toilet without a foe doesn't start one.
    ASSERT_TRUE(RunUntil([&] { return In<OpenWorldFightState>("Toilet"); }, 3));
    At("Agent").Destroy();
    Run(1);
    EXPECT_FALSE(In<OpenWorldFightState>("Toilet"));
    EXPECT_FALSE(Health("Toilet").IsDead());
}

TEST_F(OpenWorldCharacters, AFightIsWonOnlyByBlowsThatLandInReach) {
    PlayYard(R"(
  Toilet: {extends: open_world/characters/toilet, position: [0, 0, 6], rotation: [0, 180, 0]}
  Agent: {extends: open_world/characters/agent}
)");
    // The agent runs in, waits out its attack delay and strikes each time its clip reaches the punch.
    ASSERT_TRUE(RunUntil([&] { return Health("Toilet").GetHealth() < 40; }, 5));
    // Exactly one blow of 14 has landed when the wait ends, leaving 26. A clip that struck twice
    // in one swing would leave 12 and fail here.
    EXPECT_EQ(Health("Toilet").GetHealth(), 40 - 14);
    EXPECT_TRUE(RunUntil([&] { return Brain("Toilet").IsDead(); }, 8));
    // The fight goes both ways: the agent has lost some of its 60 by the time the toilet falls.
    EXPECT_LT(Health("Agent").GetHealth(), 60);
    Step();
    EXPECT_TRUE(In<OpenWorldDeathState>("Toilet"));
    EXPECT_FALSE(Brain("Agent").IsDead());

    // A stroke whose victim has stepped away does nothing.
    At("Toilet").SetPosition({30, 0, 30});
    // Revived first, so that the toilet has health to lose and an unchanged value means something.
    Health("Toilet").Revive();
    const int before = Health("Toilet").GetHealth();
    Brain("Agent").SetTarget(At("Toilet"));
    // The blow is triggered by hand with no frame in between, so the agent can't run after the
    // toilet and bring it back into reach.
    Brain("Agent").GetFightHandler().TriggerAttack();
    EXPECT_EQ(Health("Toilet").GetHealth(), before);
}

TEST_F(OpenWorldCharacters, AnAgentRevivesAFallenFellowAndBothDanceAfterwards) {
    PlayYard(R"(
  Fallen: {extends: open_world/characters/agent_speaker, position: [0, 0, 5]}
  Rescuer: {extends: open_world/characters/agent}
  Other: {extends: open_world/characters/agent_screen, position: [-6, 0, 5]}
)");
    // Far more than the 60 an agent has, so one call fells it at once, with no frame needed before
    // IsDead is read.
    Health("Fallen").ApplyDamage(999);
    ASSERT_TRUE(Agent("Fallen").IsDead());
    // The nearer of the two claims the fallen one; the other leaves it to them.
    ASSERT_TRUE(RunUntil([&] { return Agent("Rescuer").Reviving; }, 4));
    // The rescuer starts 5 away and the other agent 6. The claim is kept on the fallen agent
    // itself, and it is cleared again once that agent is up.
    EXPECT_EQ(Agent("Fallen").RevivingAgent, Ref<OpenWorldAgentAI>(Agent("Rescuer")));
    Run(0.5f);
    EXPECT_FALSE(Agent("Other").Reviving);

    ASSERT_TRUE(RunUntil([&] { return !Agent("Fallen").IsDead(); }, 3));
    EXPECT_EQ(Health("Fallen").GetHealth(), 60);
    EXPECT_FALSE(Agent("Fallen").RevivingAgent);
    EXPECT_EQ(Get<Animator>("Fallen/Model").StateName(), "StandUp");
    EXPECT_TRUE(RunUntil([&] { return Agent("Rescuer").Dancing && Agent("Fallen").Dancing; }, 2));
    EXPECT_EQ(Get<Animator>("Rescuer/Model").StateName(), "Dance");
    // The dance ends by itself, and the agent goes back to its ordinary moving state.
    EXPECT_TRUE(RunUntil([&] { return !Agent("Rescuer").Dancing; }, 3));
    EXPECT_TRUE(In<OpenWorldAgentMoveState>("Rescuer"));
}

TEST_F(OpenWorldCharacters, AnAgentStopsToWaveAtTheCarGoingBy) {
    PlayYard(R"(
  Car: {position: [6, 0, 0], layer: Player, components: {BoxCollider: {size: [2, 1.5, 4], center: [0, 0.75, 0]}}}
  Agent: {extends: open_world/characters/agent}
)");
    ASSERT_TRUE(RunUntil([&] { return Agent("Agent").Waving; }, 1));
    Run(1);
    // The car is straight along +x from the agent, which is a yaw of 90 degrees.
    EXPECT_NEAR(EulerAngles(At("Agent").Rotation()).y, 90, 1);
    EXPECT_EQ(Get<Animator>("Agent/Model").StateName(), "Wave");
    At("Car").SetPosition({40, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return !Agent("Agent").Waving; }, 2));
}

TEST_F(OpenWorldCharacters, AGroupTakesItsFormationRoundItsLeaderOnce) {
    // The template must be added before PlayYard, which looks it up as test/pack. Inside it,
    // /Leader means the pack's own leader and not an object at the top of the yard.
    content.AddFile("templates/test/pack", R"(
children:
  Leader:
    extends: open_world/characters/toilet_brute
    position: [10, 0, 10]
    rotation: [0, 90, 0]
    scale: 1
    components:
      OpenWorldGroupLeader: {_patternScale: 2, _pattern: {Positions: [{Position: [1, 0, 0]}, {Position: [0, 0, -1]}]}}
  Member:
    extends: open_world/characters/toilet
    repeat: {count: 3}
    components:
      OpenWorldGroupMember: {_leader: /Leader}
)");
    PlayYard("  Pack: {extends: test/pack}");
    // Places are scaled by 2 and turned with the leader's yaw of 90. [1, 0, 0] becomes [2, 0, 0]
    // and then [0, 0, -2], which from [10, 0, 10] gives [10, 0, 8]. [0, 0, -1] ends at [-2, 0, 0],
    // giving [8, 0, 10]. No frame is run, so members are in place once PlayYard returns.
    EXPECT_NEAR(Distance(At("Pack/Member1").Position(), {10, 0, 8}), 0, 1e-4f);
    EXPECT_NEAR(Distance(At("Pack/Member2").Position(), {8, 0, 10}), 0, 1e-4f);
    // With every place taken, the last stands on its leader.
    EXPECT_NEAR(Distance(At("Pack/Member3").Position(), {10, 0, 10}), 0, 1e-4f);
}

TEST_F(OpenWorldCharacters, AChaserRunsAfterTheCarWhereverItGoesAndStopsForGoodWhenFlushed) {
    PlayYard(R"(
  Car: {position: [0, 0, 20], layer: Player, components: {BoxCollider: {size: [2, 1.5, 4], center: [0, 0.75, 0]}}}
  Chaser: {extends: open_world/characters/chaser, components: {SimpleNavMeshTarget: {_target: /Car}}}
)");
    ASSERT_TRUE(RunUntil([&] { return Distance(At("Chaser").Position(), At("Car").Position()) < 3; }, 8));
    // The car jumps to another corner, so the chaser must follow its present position and not the
    // one it first set out for.
    At("Car").SetPosition({-20, 0, -10});
    ASSERT_TRUE(RunUntil([&] { return Distance(At("Chaser").Position(), At("Car").Position()) < 3; }, 12));

    Health("Chaser").Kill();
    At("Car").SetPosition({20, 0, -10});
    // Read before any frame runs, so the distance covers all movement after the kill. The car has
    // been moved away again to give a live chaser a reason to leave.
    const Vec3 fallen = At("Chaser").Position();
    Run(0.5F);
    EXPECT_LT(Distance(At("Chaser").Position(), fallen), 0.3F) << "a dead chaser stays where it fell";
    EXPECT_EQ(Get<Animator>("Chaser/Model").StateName(), "Death");
    EXPECT_TRUE(RunUntil([&] { return GetWorld().Top().Find("Chaser") == nullptr; }, 3))
        << "its flushing clip takes it away";
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A rescuer walks up to a fallen fellow and tends it only once within its reach, never from across the street.
TEST_F(OpenWorldCharacters, AnAgentWalksUpToAFallenFellowBeforeTendingIt) {
    PlayYard(R"(
  Fallen: {extends: open_world/characters/agent_speaker, position: [0, 0, 9]}
  Rescuer: {extends: open_world/characters/agent}
)");
    Health("Fallen").ApplyDamage(999);
    // Reach is measured between centres, so both agents' radii are added to the tuned distance.
    // Reading these from the objects keeps the test valid when the tuning changes.
    const float reach =
        static_cast<float>(Tuned(At("Rescuer"), "OpenWorldAgentMovementHandler", "_injuredHelpDistance")) +
        At("Rescuer").Get<NavMeshAgent>()->Radius() + At("Fallen").Get<NavMeshAgent>()->Radius();
    const auto apart = [&] { return Distance(At("Rescuer").Position(), At("Fallen").Position()); };
    // The rescuer must start well out of reach, or it could begin tending without taking a step
    // and the test would prove nothing.
    ASSERT_GT(apart(), reach + 3);
    ASSERT_TRUE(RunUntil([&] { return Agent("Rescuer").Reviving; }, 6));
    EXPECT_LE(apart(), reach + 0.05f);
    EXPECT_TRUE(RunUntil([&] { return !Agent("Fallen").IsDead(); }, 3));
}

}  // namespace

}  // namespace flushpoint
