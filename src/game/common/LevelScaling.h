#pragma once

#include "engine/math/Math.h"

namespace flushpoint {

/// Adds a share of the base for every level. Single precision and this order decide where the fraction is cut off.
inline int ScaleByLevel(int base, float sharePerLevel, int level) {
    const auto value = static_cast<float>(base);
    return Truncate(sharePerLevel * value * static_cast<float>(level) + value);
}

}  // namespace flushpoint
