/*
 * Makes Restart callable by name, on top of what EndScreen already describes.
 */
#include "game/level/screens/DeathCanvasHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(DeathCanvasHandler);

void DeathCanvasHandler::Describe(Type<DeathCanvasHandler>& type) {
    type.Inherit<EndScreen>();
    type.Method("Restart", &DeathCanvasHandler::Restart);
}

}  // namespace flushpoint
