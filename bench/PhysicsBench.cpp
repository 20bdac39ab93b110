/*
 * Compares the engine's sphere query with Bullet's contact test among 40 × 25 = 1000 capsules that
 * stand at the same places in both worlds.
 */
#include "Comparison.h"
#include "Floors.h"

#include "engine/physics/Physics.h"

namespace flushpoint {

namespace {

constexpr float kRadius = 10;

/// Against Bullet's own contact test.
void SphereQueryAmong1000Capsules(benchmark::State& state) {
    BenchScene scene("children: {Enemy: {repeat: {grid: [40, 1, 25], step: 5}, components: {CapsuleCollider: }}}");
    Physics& physics = scene.GetWorld().GetPhysics();
    std::vector<Vec3> places;
    for (const Collider* collider : scene.GetWorld().FindAll<Collider>()) places.push_back(collider->Position());
    BareCapsules bare(places, kRadius);
    const auto somewhere = [](Random& random) { return (random.InCube() + 1.0f) * Vec3(100, 0, 60); };
    // Equal seeds give both sides the same centres in the same order, so neither gets an easier
    // set of queries.
    Random ours(1);
    Random theirs(1);
    Compare(
        state, 1, [&] { benchmark::DoNotOptimize(physics.OverlapSphere(somewhere(ours), kRadius, LayerMask::All())); },
        [&] { bare.Query(somewhere(theirs)); }, 100);
}
BENCHMARK(SphereQueryAmong1000Capsules);

}  // namespace

}  // namespace flushpoint
