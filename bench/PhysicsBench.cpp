#include "Comparison.h"

#include <deque>

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"

namespace flushpoint {

namespace {

constexpr float kRadius = 10;

/// The same capsules in a plain Bullet world.
class BareCapsules : btCollisionWorld::ContactResultCallback {
public:
    explicit BareCapsules(const std::vector<Collider*>& colliders) {
        _probe.setCollisionShape(&_sphere);
        for (const Collider* collider : colliders) {
            btCollisionObject& object = _objects.emplace_back();
            object.setCollisionShape(&_capsule);
            object.setWorldTransform(ToBullet(collider->Position(), kNoRotation));
            _world.addCollisionObject(&object);
        }
    }

    void Query(Vec3 center) {
        _found.clear();
        _probe.setWorldTransform(ToBullet(center, kNoRotation));
        _world.contactTest(&_probe, *this);
    }

private:
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        _found.push_back(other->getCollisionObject());
        return 0;
    }

    btCapsuleShape _capsule{0.5f, 1};
    btSphereShape _sphere{kRadius};
    btCollisionObject _probe;
    std::deque<btCollisionObject> _objects;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<const btCollisionObject*> _found;
};

/// Against Bullet's own contact test.
void SphereQueryAmong1000Capsules(benchmark::State& state) {
    BenchScene scene("children: {Enemy: {repeat: {grid: [40, 1, 25], step: 5}, components: {CapsuleCollider: }}}");
    Physics& physics = scene.GetWorld().GetPhysics();
    BareCapsules bare(scene.GetWorld().FindAll<Collider>());
    const auto somewhere = [](Random& random) { return (random.InCube() + 1.0f) * Vec3(100, 0, 60); };
    Random ours(1);
    Random theirs(1);
    Compare(
        state, 1, [&] { benchmark::DoNotOptimize(physics.OverlapSphere(somewhere(ours), kRadius, LayerMask::All())); },
        [&] { bare.Query(somewhere(theirs)); }, 100);
}
BENCHMARK(SphereQueryAmong1000Capsules);

}  // namespace

}  // namespace flushpoint
