#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Marks an enemy that is light enough to be carried off.
class CameraTitanFlyable : public Component {};

}  // namespace flushpoint
