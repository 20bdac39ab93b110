#include "Comparison.h"

#include <deque>

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"

namespace flushpoint {

namespace {

/// Rows of agents and toilets, each a neighbour of the other side about 5 apart, on a field that holds them all.
std::string Battle(int rows, int columns) {
    const int width = columns * 10 + 20;
    const int depth = rows * 5 + 20;
    return Concat(R"(
children:
  Sounds: {components: {ClipHolder: {_clips: "*"}}}
  Surface: {components: {NavMeshSurface: }}
  Floor: {shape: block, size: [)",
                  width, ", 1, ", depth, R"(], position: [0, -0.5, 0], solid: true, static: true, layer: Map}
  Agent: {extends: open_world/characters/agent, position: [)",
                  -columns * 5, ", 0, ", -rows * 5 / 2, "], repeat: {grid: [", columns, ", 1, ", rows,
                  R"(], step: [10, 1, 5]}}
  Toilet: {extends: open_world/characters/toilet, position: [)",
                  -columns * 5 + 5, ", 0, ", -rows * 5 / 2, "], repeat: {grid: [", columns, ", 1, ", rows,
                  "], step: [10, 1, 5]}}\n");
}

/// The shipped characters, fighting.
class Battlefield {
public:
    Battlefield(int rows, int columns) {
        _content.AddFile("scenes/Battle", Battle(rows, columns));
        _stage.Load("Battle");
        // Past the first frames, in which every character starts and plans its first path.
        for (int i = 0; i < 10; ++i) _stage.Step();
    }

    World& GetWorld() { return _stage.GetWorld(); }
    void Step() { _stage.Step(); }

private:
    Content _content{ProgramFolder() + "/content"};
    Stage _stage{_content, {}};
};

/// What a frame of those characters cannot do without: each one contact test of its scan sphere, and one update
/// of a plain Detour crowd that walks them all, on the same mesh.
class BareFrame : btCollisionWorld::ContactResultCallback {
public:
    explicit BareFrame(World& world) {
        std::vector<Volume> solids;
        for (const Collider* collider : world.FindAll<Collider>()) {
            if (collider->Self().IsStatic()) solids.push_back(collider->WorldVolume());
        }
        const BakedMesh baked = BakeNavMesh(solids, {0.3f, 0.5f, 2, 0.4f});
        _mesh.init(baked.data, baked.size, DT_TILE_FREE_DATA);
        const std::vector<NavMeshAgent*> agents = world.FindAll<NavMeshAgent>();
        _crowd.init(static_cast<int>(agents.size()), 1, &_mesh);
        const dtCrowdAgentParams parameters{
            .radius = 0.5f,
            .height = 2,
            .maxAcceleration = 30,
            .maxSpeed = 2.4f,
            .collisionQueryRange = 4,
            .pathOptimizationRange = 15,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE};
        _probe.setCollisionShape(&_sphere);
        for (const NavMeshAgent* agent : agents) {
            const Vec3 position = agent->Position();
            _positions.push_back(position);
            // Each walks toward its neighbour of the other side.
            const Vec3 goal = position + Vec3(5, 0, 0);
            dtPolyRef polygon = 0;
            _crowd.getNavMeshQuery()->findNearestPoly(&goal.x, _crowd.getQueryHalfExtents(), _crowd.getFilter(0),
                                                      &polygon, nullptr);
            _crowd.requestMoveTarget(_crowd.addAgent(&position.x, &parameters), polygon, &goal.x);
            btCollisionObject& object = _objects.emplace_back();
            object.setCollisionShape(&_capsule);
            object.setWorldTransform(ToBullet(position, kNoRotation));
            _world.addCollisionObject(&object);
        }
    }

    void Step() {
        for (const Vec3& position : _positions) {
            _found.clear();
            _probe.setWorldTransform(ToBullet(position, kNoRotation));
            _world.contactTest(&_probe, *this);
        }
        _crowd.update(1.0f / 60, nullptr);
    }

private:
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        _found.push_back(other->getCollisionObject());
        return 0;
    }

    dtNavMesh _mesh;
    dtCrowd _crowd;
    std::vector<Vec3> _positions;
    btCapsuleShape _capsule{0.45f, 1};
    btSphereShape _sphere{10};
    btCollisionObject _probe;
    std::deque<btCollisionObject> _objects;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<const btCollisionObject*> _found;
};

constexpr int kFrames = 120;

/// A hundred characters in a fight, against their floor.
void FrameOf100FightingCharacters(benchmark::State& state) {
    Battlefield battle(10, 5);
    BareFrame bare(battle.GetWorld());
    Compare(
        state, 3, [&] { battle.Step(); }, [&] { bare.Step(); });
}
BENCHMARK(FrameOf100FightingCharacters)->Iterations(kFrames);

/// A thousand, against theirs.
void FrameOf1000FightingCharacters(benchmark::State& state) {
    Battlefield battle(25, 20);
    BareFrame bare(battle.GetWorld());
    Compare(
        state, 3, [&] { battle.Step(); }, [&] { bare.Step(); });
}
BENCHMARK(FrameOf1000FightingCharacters)->Iterations(kFrames);

/// Ten times the characters may cost at most thirteen times as much.
void ThousandFightingCharactersAgainstAHundred(benchmark::State& state) {
    Battlefield thousand(25, 20);
    Battlefield hundred(10, 5);
    Compare(
        state, 13, [&] { thousand.Step(); }, [&] { hundred.Step(); });
}
BENCHMARK(ThousandFightingCharactersAgainstAHundred)->Iterations(kFrames);

}  // namespace

}  // namespace flushpoint
