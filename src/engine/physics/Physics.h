#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace flushpoint {

class RigidBody;

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Queries see transforms as they are now and give each live collider once, triggers included. The pointers they
/// return hold until the end of the frame; keep a `Ref` for longer.
class Physics {
public:
    Physics();
    ~Physics();

    /// In order of creation.
    std::vector<Collider*> Overlap(const Volume& volume, LayerMask layers);
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
        return Overlap({.center = center, .radius = radius}, layers);
    }
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
        return Overlap({center, rotation, halfSize}, layers);
    }
    /// Nearest first. A ray ignores a collider that it starts inside.
    std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);
    /// The colliders other than triggers that are at least near the box, in order of creation.
    std::vector<Collider*> SolidsNear(const Bounds& box, LayerMask layers);

    /// Moves the bodies by one physics step, then tells the triggers.
    void Step();
    /// Puts moving bodies so far between their last two steps, so that they move evenly at any frame rate.
    void ShowBodies(float fraction);

private:
    friend class Collider;
    friend class RigidBody;
    struct Engine;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    void Synchronise();
    template <class Test>
    std::vector<Collider*> Gather(const Bounds& box, LayerMask layers, Test test);
    void StepBodies();
    void StepTrigger(Collider& trigger);

    std::unique_ptr<Engine> _engine;
    std::vector<Collider*> _stale;
    std::vector<Collider*> _triggers;
    std::vector<RigidBody*> _bodies;
};

}  // namespace flushpoint
