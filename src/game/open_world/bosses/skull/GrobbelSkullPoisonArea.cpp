/*
 * Registers the poison area component; its behaviour is in the headers.
 */
#include "game/open_world/bosses/skull/GrobbelSkullPoisonArea.h"

namespace flushpoint {

REGISTER_COMPONENT(GrobbelSkullPoisonArea);

}  // namespace flushpoint
