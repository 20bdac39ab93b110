#include "Comparison.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Collider.h"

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

/// The same agents, steering as ours do, in a plain Detour crowd on the same mesh.
class BareCrowd {
public:
    explicit BareCrowd(World& world) {
        std::vector<Volume> solids;
        for (const Collider* collider : world.FindAll<Collider>()) solids.push_back(collider->WorldVolume());
        const BakedMesh baked = BakeNavMesh(solids, {0.3f, 0.5f, 2, 0.4f});
        _mesh.init(baked.data, baked.size, DT_TILE_FREE_DATA);
        _crowd.init(100, 1, &_mesh);
        dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = avoidance.adaptiveDepth = 2;
        _crowd.setObstacleAvoidanceParams(0, &avoidance);

        dtPolyRef polygon = 0;
        _crowd.getNavMeshQuery()->findNearestPoly(&kGoal.x, _crowd.getQueryHalfExtents(), _crowd.getFilter(0), &polygon,
                                                  nullptr);
        const dtCrowdAgentParams parameters{
            .radius = 0.5f,
            .height = 2,
            .maxAcceleration = 30,
            .maxSpeed = 3.5f,
            .collisionQueryRange = 4,
            .pathOptimizationRange = 15,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE};
        for (const NavMeshAgent* agent : world.FindAll<NavMeshAgent>()) {
            const Vec3 position = agent->Position();
            _crowd.requestMoveTarget(_crowd.addAgent(&position.x, &parameters), polygon, &kGoal.x);
        }
    }

    void Step() { _crowd.update(1.0f / 60, nullptr); }

private:
    dtNavMesh _mesh;
    dtCrowd _crowd;
};

/// A goal that moves and is set in every frame, against one that is set once.
void FrameOf100Agents(benchmark::State& state) {
    BenchScene scene(kField);
    BareCrowd bare(scene.GetWorld());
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
