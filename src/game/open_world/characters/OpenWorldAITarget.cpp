/*
 * Registers the marker and its described fields; the health link is optional, so a marker may go
 * without one.
 */
#include "game/open_world/characters/OpenWorldAITarget.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldAITarget);

void OpenWorldAITarget::Describe(Type<OpenWorldAITarget>& type) {
    type.Field("_health", &OpenWorldAITarget::_health).Optional();
    type.Field("TargetType", &OpenWorldAITarget::TargetType);
}

}  // namespace flushpoint
