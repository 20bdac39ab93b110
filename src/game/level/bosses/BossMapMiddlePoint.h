#pragma once

#include "engine/core/Component.h"

namespace flushpoint {

/// Marks the middle of an arena.
class BossMapMiddlePoint : public Component {};

}  // namespace flushpoint
