/*
 * Extends the shared end screen with a way on to the next level.
 */
#pragma once

#include "game/level/screens/EndScreen.h"

namespace flushpoint {

class WinCanvasHandler : public EndScreen {
public:
    static void Describe(Type<WinCanvasHandler>& type);

    virtual void Next();
};

}  // namespace flushpoint
