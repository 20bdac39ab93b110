#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Turns the object about the vertical to face a point, by at most so many degrees.
void TurnToward(Object& object, Vec3 point, float maxDegrees);
/// Likewise, but by a share of the angle that is left.
void BlendToward(Object& object, Vec3 point, float share);
/// Moves the owner's object in a straight line, one step after each frame, until it is there or is cancelled.
Routine GlideTo(Component& owner, Vec3 goal, float speed, CancellationToken token = {});

}  // namespace flushpoint
