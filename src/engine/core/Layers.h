#pragma once

#include <cstdint>

namespace flushpoint {

/// A set of the physics layers that content/game.yaml names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
};

}  // namespace flushpoint
