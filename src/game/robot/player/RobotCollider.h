#pragma once

#include "engine/physics/Collider.h"

namespace flushpoint {

inline const TagName kRobotTag = CodeTag("Player");

/// Whether the collider is part of the player's robot.
inline bool IsRobot(const Collider& collider) { return collider.Self().Tag() == kRobotTag; }

}  // namespace flushpoint
