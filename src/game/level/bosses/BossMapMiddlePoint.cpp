/*
 * Registers the arena marker, which has no behaviour of its own.
 */
#include "game/level/bosses/BossMapMiddlePoint.h"

namespace flushpoint {

REGISTER_COMPONENT(BossMapMiddlePoint);

}  // namespace flushpoint
