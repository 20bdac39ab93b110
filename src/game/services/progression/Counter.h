#pragma once

#include "engine/math/Math.h"
#include "engine/platform/Preferences.h"

namespace flushpoint {

/// Adds to a stored number, stopping at the 32-bit limits, and gives the result.
inline int AddToStored(Preferences& preferences, const std::string& key, int amount) {
    const int sum = SaturatingAdd(preferences.GetInt(key), amount);
    preferences.Set(key, sum);
    return sum;
}

}  // namespace flushpoint
