/*
 * Adds a restart to the shared end screen.
 */
#pragma once

#include "game/level/screens/EndScreen.h"

namespace flushpoint {

class DeathCanvasHandler : public EndScreen {
public:
    static void Describe(Type<DeathCanvasHandler>& type);

    // Leaving for the current scene's own index loads it afresh.
    virtual void Restart() { Leave(GetWorld().SceneIndex()); }
};

}  // namespace flushpoint
