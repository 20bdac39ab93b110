#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Volume.h"

namespace flushpoint {

struct BakeSettings {
    float cell;
    float agentRadius;
    float agentHeight;
    float climb;
};

/// A baked mesh in Detour's form, allocated as Detour allocates.
struct BakedMesh {
    unsigned char* data = nullptr;
    int size = 0;
};

/// Finds where an agent can stand on and among the solids. Having nowhere to stand is a fault.
BakedMesh BakeNavMesh(const std::vector<Volume>& solids, const BakeSettings& settings);

}  // namespace flushpoint
