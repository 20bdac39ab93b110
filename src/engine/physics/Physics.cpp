#include "engine/physics/Physics.h"

#include <map>

#include "engine/physics/Bullet.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBodyState.h"

namespace flushpoint {

namespace {

// Room to move in before a collider has to be filed anew in the tree.
constexpr float kSlack = 0.3f;

btDbvtVolume BoxOf(const Bounds& box) { return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)); }

template <class Visitor>
struct LeafVisitor : btDbvt::ICollide {
    explicit LeafVisitor(Visitor visitor) : visit(visitor) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

    Visitor visit;
};

/// A collider's stand-in in the world of bodies.
struct Obstacle {
    // The object points to this shape, so the two must live and go together.
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool needed = true;
};

}  // namespace

/// Every collider is in the tree. The world of bodies holds only those near a moving body, since most never meet one.
struct Physics::Engine {
    btDbvt tree;
    // Kept between queries so that its memory is used again.
    btNodeStack stack;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Bullet keeps the address of each object, and entries of a map stay put when others come and
    // go.
    std::map<std::uint64_t, Obstacle> obstacles;
    // Declared last so that it is destroyed first, while the obstacles and the parts it points to
    // still exist.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    void Need(const Collider& collider, const Volume& volume) {
        const auto [entry, isNew] = obstacles.try_emplace(collider.Serial());
        Obstacle& obstacle = entry->second;
        obstacle.needed = true;
        obstacle.object.setWorldTransform(ToBullet(volume.center, volume.rotation));
        if (!isNew) return;
        obstacle.shape = ShapeOf(volume);
        obstacle.object.setCollisionShape(obstacle.shape.get());
        // Bullet multiplies the values of the two bodies that touch, so 1 leaves the moving body's
        // own friction and bounce in force.
        obstacle.object.setFriction(1);
        obstacle.object.setRestitution(1);
        // Bullet skips pairs in which neither side is active, so an obstacle does not cost contact
        // work beside a sleeping body.
        obstacle.object.setActivationState(ISLAND_SLEEPING);
        // The group is the collider's layer, and the mask of -1 accepts every group, which leaves
        // the choice to the other side.
        dynamics.addCollisionObject(&obstacle.object, static_cast<int>(LayerMask::Of(collider.Self().Layer()).bits),
                                    -1);
    }

    // Drops what no body has asked for since the last call and clears the marks for the next step.
    // Objects must leave the world before erasing frees them.
    void DropUnneeded() {
        for (auto& [serial, obstacle] : obstacles) {
            if (!obstacle.needed) dynamics.removeCollisionObject(&obstacle.object);
        }
        std::erase_if(obstacles, [](const auto& entry) { return !entry.second.needed; });
        for (auto& [serial, obstacle] : obstacles) obstacle.needed = false;
    }
};

Physics::Physics() : _engine(std::make_unique<Engine>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    collider._placed = collider.WorldVolume();
    collider._leaf = _engine->tree.insert(BoxOf(collider._placed.Box()), &collider);
    if (collider._trigger) _triggers.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    // A null leaf also keeps later moves from marking the collider stale.
    _engine->tree.remove(static_cast<btDbvtNode*>(std::exchange(collider._leaf, nullptr)));
    // Otherwise Synchronise would follow a pointer to a collider that has left.
    if (std::exchange(collider._stale, false)) std::erase(_stale, &collider);
    if (collider._trigger) std::erase(_triggers, &collider);
    // Forgotten without telling anyone; after joining again, whatever is inside counts as
    // entering.
    collider._inside.clear();
}

void Physics::MarkStale(Collider& collider) {
    // The flag keeps a collider that moves many times between queries in the list just once.
    if (!std::exchange(collider._stale, true)) _stale.push_back(&collider);
}

void Physics::Add(RigidBody& body) { _bodies.push_back(&body); }

void Physics::Remove(RigidBody& body) {
    std::erase(_bodies, &body);
    body._state->Leave();
}

void Physics::Synchronise() {
    for (Collider* collider : _stale) {
        collider->_stale = false;
        collider->_placed = collider->WorldVolume();
        btDbvtVolume box = BoxOf(collider->_placed.Box());
        // Does nothing while the new box fits in the one on file. Otherwise the box is filed with
        // the slack added, so the tree's boxes can be larger than the colliders.
        _engine->tree.update(static_cast<btDbvtNode*>(collider->_leaf), box, kSlack);
    }
    _stale.clear();
}

template <class Test>
std::vector<Collider*> Physics::Gather(const Bounds& box, LayerMask layers, Test test) {
    Synchronise();
    std::vector<Collider*> found;
    LeafVisitor visitor([&](Collider& collider) {
        if (!layers.Has(collider.Self().Layer()) || !test(collider)) return;
        // A query that finds nothing allocates nothing here.
        if (found.empty()) found.reserve(32);
        found.push_back(&collider);
    });
    _engine->tree.collideTVNoStackAlloc(_engine->tree.m_root, BoxOf(box), _engine->stack, visitor);
    std::ranges::sort(found, {}, &Collider::Serial);
    return found;
}

std::vector<Collider*> Physics::Overlap(const Volume& volume, LayerMask layers) {
    // The tree finds candidates by box; the exact test uses the placed volumes, which Gather has
    // just brought up to date.
    return Gather(volume.Box(), layers, [&](const Collider& collider) { return volume.Overlaps(collider._placed); });
}

// Goes by the tree's boxes alone, so some of the results may lie a little outside the box.
std::vector<Collider*> Physics::SolidsNear(const Bounds& box, LayerMask layers) {
    return Gather(box, layers, [](const Collider& collider) { return !collider._trigger; });
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    direction = Normalized(direction);
    // Keeps the far end of the ray finite even for an infinite distance.
    maxDistance = std::min(maxDistance, 1e5f);
    if (direction == kZero || maxDistance <= 0) return hits;

    Synchronise();
    LeafVisitor visitor([&](Collider& collider) {
        if (!layers.Has(collider.Self().Layer())) return;
        if (const auto hit = collider._placed.Raycast(origin, direction, maxDistance)) {
            hits.push_back({&collider, origin + direction * hit->distance, hit->normal, hit->distance});
        }
    });
    btDbvt::rayTest(_engine->tree.m_root, ToBullet(origin), ToBullet(origin + direction * maxDistance), visitor);
    // The tree gives no order by distance. Equal distances fall back on the serial, so the first
    // hit is the same each time.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); });
    return hits;
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::Step() {
    StepBodies();
    // Goes through a copy, because listeners told along the way may add or remove triggers.
    for (Collider* trigger : std::vector(_triggers)) {
        if (trigger->IsLive()) StepTrigger(*trigger);
    }
}

void Physics::StepBodies() {
    bool anyMoves = false;
    for (RigidBody* body : _bodies) {
        // A body that returns no reach needs no obstacles this step.
        const std::optional<Bounds> reach = body->_state->BeginStep(_engine->dynamics);
        if (!reach) continue;
        anyMoves = true;
        for (Collider* collider : SolidsNear(*reach, body->_collidesWith)) {
            // A body does not bump into its own parts, and other bodies are in that world already.
            const Ref<RigidBody> carrier = collider->Self().GetInParent<RigidBody>();
            if (!carrier || carrier->IsKinematic()) _engine->Need(*collider, collider->_placed);
        }
    }
    _engine->DropUnneeded();
    // EndStep is skipped too, so a body's BeginStep is not always followed by one.
    if (!anyMoves) return;
    // With 0 substeps Bullet takes exactly one step of the given length and does no catching up of
    // its own.
    _engine->dynamics.stepSimulation(Time::kPhysicsStep, 0);
    for (RigidBody* body : _bodies) body->_state->EndStep();
}

void Physics::ShowBodies(float fraction) {
    for (RigidBody* body : _bodies) body->_state->Show(fraction);
}

void Physics::StepTrigger(Collider& trigger) {
    std::vector<Ref<Collider>> inside;
    for (Collider* other : Overlap(trigger.WorldVolume(), trigger._notices)) {
        // Other triggers, static colliders and colliders on the trigger's own object are not
        // reported.
        if (!other->_trigger && !other->Self().IsStatic() && &other->Self() != &trigger.Self()) inside.push_back(other);
    }
    // Stored before anyone is told, so that a listener that disables the trigger clears the new
    // list and it stays cleared.
    const std::vector<Ref<Collider>> before = std::exchange(trigger._inside, inside);

    const auto tellBoth = [&trigger](Collider& other, void (Component::*step)(Collider&)) {
        for (const auto& [told, about] : {std::pair(&trigger, &other), std::pair(&other, &trigger)}) {
            // Goes by index and reads the size each time, since a listener may add components and
            // so move the list in memory.
            for (std::size_t index = 0; index < told->Self().Components().size(); ++index) {
                Component& listener = *told->Self().Components()[index];
                if (listener.IsLive()) Guard(listener, [&, cause = about] { (listener.*step)(*cause); });
            }
        }
    };
    for (const Ref<Collider>& other : inside) {
        if (std::ranges::count(before, other) == 0) tellBoth(*other, &Component::WhenTriggerEntered);
    }
    for (const Ref<Collider>& other : before) {
        // A collider that was destroyed or is no longer live drops out without a leave message.
        const bool left = other && other->IsLive() && std::ranges::count(inside, other) == 0;
        if (left) tellBoth(*other, &Component::WhenTriggerLeft);
    }
}

}  // namespace flushpoint
