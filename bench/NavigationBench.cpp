#include "Comparison.h"
#include "Floors.h"

namespace flushpoint {

namespace {

constexpr const char* kField = R"(
children:
  Surface: {components: {NavMeshSurface: }}
  Floor: {shape: block, size: [100, 1, 100], position: [0, -0.5, 0], solid: true, static: true}
  Wall: {shape: block, size: [8, 3, 1], position: [-30, 1.5, -15], solid: true, static: true, repeat: {grid: [5, 1, 4], step: 14}}
  Agent: {position: [-9, 0, -45], repeat: {grid: [10, 1, 10], step: 2}, components: {NavMeshAgent: }}
)";
// Too far to reach in the frames that are timed, so the agents walk throughout.
constexpr Vec3 kGoal{0, 0, 45};
constexpr int kFrames = 900;

/// A goal that moves and is set in every frame, against one that is set once.
void FrameOf100Agents(benchmark::State& state) {
    BenchScene scene(kField);
    BareCrowd bare(
        scene.GetWorld(), [](Vec3) { return kGoal; }, 3.5f);
    const std::vector<NavMeshAgent*> agents = scene.GetWorld().FindAll<NavMeshAgent>();
    const auto chase = [&] {
        const Vec3 goal = kGoal + kRight * static_cast<float>(10 * std::sin(scene.GetWorld().GetTime().game / 2));
        for (NavMeshAgent* agent : agents) agent->SetDestination(goal);
        scene.Step();
    };
    Compare(
        state, 2, chase, [&bare] { bare.Step(); }, 5);
}
BENCHMARK(FrameOf100Agents)->Iterations(kFrames / 5);

}  // namespace

}  // namespace flushpoint
