#pragma once

#include "engine/core/World.h"

namespace flushpoint {

/// A boss's trail is the first thing to go when the picture is set to low quality.
inline void DropTrailOnLowQuality(Object& trail) {
    if (trail.GetWorld().GetDisplay().qualityLevel == Display::kLowQuality) trail.Destroy();
}

}  // namespace flushpoint
