/*
 * Makes Next callable by name and implements it.
 */
#include "game/level/screens/WinCanvasHandler.h"

#include "game/services/progression/LevelLoader.h"

namespace flushpoint {

REGISTER_COMPONENT(WinCanvasHandler);

void WinCanvasHandler::Describe(Type<WinCanvasHandler>& type) {
    type.Inherit<EndScreen>();
    type.Method("Next", &WinCanvasHandler::Next);
}

// Unlike Leave, this names no scene and awaits no transition, leaving both to LevelLoader.
void WinCanvasHandler::Next() {
    PlayOut();
    LevelLoader::Instance->LoadNextLevel();
}

}  // namespace flushpoint
