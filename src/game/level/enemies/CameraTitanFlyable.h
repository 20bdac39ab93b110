#pragma once

#include "engine/core/Component.h"

namespace flushpoint {

/// Marks an enemy that is light enough to be carried off.
class CameraTitanFlyable : public Component {};

}  // namespace flushpoint
