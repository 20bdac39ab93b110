#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Marks the middle of an arena.
class BossMapMiddlePoint : public Component {};

}  // namespace flushpoint
