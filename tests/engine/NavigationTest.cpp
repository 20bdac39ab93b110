/*
 * Walks agents over a mesh built from a small yard and checks the paths they take, the distance
 * they keep and where the mesh offers ground. Tests load the yard, set destinations and run
 * frames, then judge by positions alone. Stopping an agent hands its position over to whoever
 * moves the object, and lifting the stop hands it back.
 */
#include "engine/StepProbe.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"

namespace flushpoint {

namespace {

// The floor's top is at height 0 and its edges at 30. The wall covers x from -8 to 8, right
// between the walker and a goal at z = 5. New objects can be appended as further lines with the
// same indent.
constexpr const char* kWalledYard = R"(
children:
  Surface: {components: {NavMeshSurface: }}
  Floor: {shape: block, size: [60, 1, 60], position: [0, -0.5, 0], solid: true, static: true}
  Wall: {shape: block, size: [16, 3, 1], position: [0, 1.5, 0], solid: true, static: true}
  House: {shape: block, size: [10, 8, 10], position: [20, 4, 20], solid: true, static: true}
  Walker: {position: [0, 0, -5], components: {NavMeshAgent: {speed: 5}}}
)";

class EngineNavigation : public Sandbox {
protected:
    NavMeshAgent& Walker() { return Get<NavMeshAgent>("Walker"); }

    /// Sets the destination anew in every frame, as the game does, and watches that the walker keeps out of the wall.
    bool Chase(const std::function<Vec3()>& goal, float seconds) {
        // Outlives each call of the condition below, so that one frame can be compared with the
        // last.
        Vec3 before = Walker().Position();
        return RunUntil(
            [&] {
                const Vec3 now = Walker().Position();
                EXPECT_FALSE(std::abs(now.x) < 8 && std::abs(now.z) < 0.5f);
                // Catches jumps: 0.2 is what speed 5 covers in 0.04 seconds. The exchange hands
                // out the old position while it stores the new one.
                EXPECT_LT(Distance(now, std::exchange(before, now)), 0.2f);
                Walker().SetDestination(goal());
                return Distance(now, goal()) < 0.5f;
            },
            seconds);
    }
};

TEST_F(EngineNavigation, AnAgentFollowsAMovingGoalRoundAWallIsMovedByHandAndResumes) {
    Play(kWalledYard);
    // Sways between -3 and 3 behind the wall. The way round its end is about 19 long, nearly 4
    // seconds at speed 5, so the 6 allowed leave some slack.
    const auto goal = [this] { return Vec3(3 * std::sin(GetWorld().GetTime().game), 0, 5); };
    ASSERT_TRUE(Chase(goal, 6));

    Walker().SetStopped(true);
    const Vec3 thrownTo(-2, 3, -12);
    // The condition stays false on purpose, so the full 2 seconds run. The throw ends 3 above the
    // ground, and the stopped agent must not pull the object back down.
    RunUntil(
        [&] {
            At("Walker").SetPosition(MoveToward(Walker().Position(), thrownTo, 0.3f));
            return false;
        },
        2);
    Run(0.5f);
    EXPECT_EQ(Walker().Position(), thrownTo);

    At("Walker").SetPosition(Flat(thrownTo));
    Walker().SetStopped(false);
    EXPECT_TRUE(Chase(goal, 7));
}

TEST_F(EngineNavigation, ACrowdKeepsApartAndDoesNotPushAStoppedAgent) {
    Play(Concat(kWalledYard, "  Mob: {position: [0, 0, -15], repeat: {count: 80}, components: {NavMeshAgent: }}"));
    Walker().SetStopped(true);
    const Vec3 stoppedAt = Walker().Position();
    const std::vector<NavMeshAgent*> agents = GetWorld().FindAll<NavMeshAgent>();
    // The walker is among these agents, so it gets a destination too, yet its stop has to hold.
    for (NavMeshAgent* agent : agents) agent->SetDestination(stoppedAt);
    Run(8);

    EXPECT_EQ(Walker().Position(), stoppedAt);
    float tightest = 1;
    for (const NavMeshAgent* agent : agents) {
        EXPECT_LT(Distance(agent->Position(), stoppedAt), 8);
        for (const NavMeshAgent* other : agents) {
            if (other != agent) tightest = std::min(tightest, Distance(agent->Position(), other->Position()));
        }
    }
    // Agents that just touch are two radii apart. Some overlap is let pass in the crush, but no
    // two centres may come within one radius.
    EXPECT_GT(tightest, Walker().Radius());
}

// The goal lies 15 beyond the floor's edge at -30. The mesh ends a little short of that edge,
// hence -29.4.
TEST_F(EngineNavigation, AGoalOffTheMeshLeadsToTheNearestEdge) {
    Play(kWalledYard);
    Walker().SetDestination({0, 0, -45});
    Run(8);
    EXPECT_THAT(Walker().Position(), IsNearPoint(Vec3(0, 0, -29.4f), 0.5f));
}

TEST_F(EngineNavigation, SamplingFindsOpenGroundOnlyAndTheMeshGoesWithItsScene) {
    Play(kWalledYard);
    const Navigation& navigation = GetWorld().GetNavigation();
    // The point is 1 above the floor and is brought down onto it.
    EXPECT_THAT(navigation.SamplePosition({3, 1, 9}, 2), testing::Optional(IsNearPoint(Vec3(3, 0, 9), 0.02f)));
    // The nearest outer wall is 5 away, too far for a search of 3.
    EXPECT_FALSE(navigation.SamplePosition({20, 0, 20}, 3)) << "inside the house";
    EXPECT_FALSE(navigation.SamplePosition({40, 0, 0}, 3));

    // Keeps an agent with a destination alive while the mesh it walks on is taken away.
    At("Walker").KeepAcrossLoads();
    Walker().SetDestination({0, 0, -20});
    Load("Empty");
    EXPECT_FALSE(navigation.SamplePosition({3, 1, 9}, 2));
}

}  // namespace

}  // namespace flushpoint
