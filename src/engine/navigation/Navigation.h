#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMeshBaker.h"

namespace flushpoint {

class NavMeshAgent;

/// The scene's navigation mesh and the crowd of agents on it. Without a mesh, agents stand still.
class Navigation {
public:
    Navigation();
    ~Navigation();

    void Bake(const std::vector<Volume>& solids, const BakeSettings& settings);
    void Clear();
    /// The nearest point of the mesh, if there is one within the distance.
    std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;

    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Advance(float seconds);

private:
    struct Crowd;

    void Prepare(NavMeshAgent& agent);
    void Plan(NavMeshAgent& agent);
    void Follow(NavMeshAgent& agent, float seconds);

    std::unique_ptr<Crowd> _crowd;
    std::vector<NavMeshAgent*> _agents;
};

}  // namespace flushpoint
