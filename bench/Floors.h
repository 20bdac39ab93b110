/*
 * Gives the benchmarks their lower bounds: the same work done by plain Bullet and plain Detour,
 * without the engine around them. Both classes take what they need from the caller or the world
 * when they are built and keep their own copies, so later moves in the world do not reach them.
 * After that a benchmark only calls `Query` or `Step`.
 */
#pragma once

#include <deque>
#include <functional>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"

namespace flushpoint {

/// Upright capsules at the given places in a plain Bullet world, and a sphere that tests contact with them.
class BareCapsules : btCollisionWorld::ContactResultCallback {
public:
    // Bullet's capsule height leaves out the round ends, so a radius of 0.5 and a height of 1
    // stand 0.5 + 1 + 0.5 = 2 tall.
    BareCapsules(const std::vector<Vec3>& places, float probeRadius, float capsuleRadius = 0.5f)
        : _capsule(capsuleRadius, 1), _sphere(probeRadius) {
        _probe.setCollisionShape(&_sphere);
        for (const Vec3 place : places) {
            // The collision world keeps the address of each object, and a deque does not move its
            // elements as it grows.
            btCollisionObject& object = _objects.emplace_back();
            object.setCollisionShape(&_capsule);
            object.setWorldTransform(ToBullet(place, kNoRotation));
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

    btCapsuleShape _capsule;
    btSphereShape _sphere;
    btCollisionObject _probe;
    // Members are destroyed from the last to the first, so the world goes before the objects,
    // dispatcher and broadphase that it points to.
    std::deque<btCollisionObject> _objects;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<const btCollisionObject*> _found;
};

/// The world's agents, steering as ours do, in a plain Detour crowd on a mesh baked from the same static colliders.
class BareCrowd {
public:
    /// Each agent walks to the goal that its starting place gives.
    BareCrowd(World& world, const std::function<Vec3(Vec3)>& goalFrom, float maxSpeed) {
        std::vector<Volume> solids;
        for (const Collider* collider : world.FindAll<Collider>()) {
            if (collider->Self().IsStatic()) solids.push_back(collider->WorldVolume());
        }
        const BakedMesh baked = BakeNavMesh(solids, {0.3f, 0.5f, 2, 0.4f});
        // The flag hands the baked data over to the mesh, which frees it at its own end.
        _mesh.init(baked.data, baked.size, DT_TILE_FREE_DATA);
        const std::vector<NavMeshAgent*> agents = world.FindAll<NavMeshAgent>();
        _crowd.init(static_cast<int>(agents.size()), 1, &_mesh);
        // Slot 0 is the one the agents use, since their parameters below leave the avoidance type
        // at zero.
        dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = avoidance.adaptiveDepth = 2;
        _crowd.setObstacleAvoidanceParams(0, &avoidance);

        const dtCrowdAgentParams parameters{
            .radius = 0.5f,
            .height = 2,
            .maxAcceleration = 30,
            .maxSpeed = maxSpeed,
            .collisionQueryRange = 4,
            .pathOptimizationRange = 15,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OBSTACLE_AVOIDANCE};
        for (const NavMeshAgent* agent : agents) {
            const Vec3 position = agent->Position();
            const Vec3 goal = goalFrom(position);
            // Stays zero if no polygon lies near the goal. Detour then refuses the request, and
            // that agent gets no target.
            dtPolyRef polygon = 0;
            _crowd.getNavMeshQuery()->findNearestPoly(&goal.x, _crowd.getQueryHalfExtents(), _crowd.getFilter(0),
                                                      &polygon, nullptr);
            _crowd.requestMoveTarget(_crowd.addAgent(&position.x, &parameters), polygon, &goal.x);
        }
    }

    void Step() { _crowd.update(1.0f / 60, nullptr); }

private:
    // Declared before the crowd, which points to it and so must be destroyed first.
    dtNavMesh _mesh;
    dtCrowd _crowd;
};

}  // namespace flushpoint
