#pragma once

#include "engine/core/World.h"

namespace flushpoint {

/// A boss's trail is the first thing to go when the picture is set to low quality. That is this engine's level 0: its
/// levels are only low and high, so dropping the trail on level 1 would take it from the high-quality picture and leave
/// it on the low one.
inline void DropTrailOnLowQuality(Object& trail) {
    if (trail.GetWorld().GetDisplay().qualityLevel == Display::kLowQuality) trail.Destroy();
}

}  // namespace flushpoint
