/*
 * Registers a marker component that has no fields or behaviour.
 */
#include "game/level/enemies/CameraTitanFlyable.h"

namespace flushpoint {

REGISTER_COMPONENT(CameraTitanFlyable);

}  // namespace flushpoint
