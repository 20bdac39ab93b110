#include "game/level/screens/DeathCanvasHandler.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// The car level's death screen: try again from the checkpoint, or go back to the menu.
class OpenWorldDeathCanvasHandler : public DeathCanvasHandler {
public:
    static void Describe(Type<OpenWorldDeathCanvasHandler>& type) { type.Inherit<DeathCanvasHandler>(); }

private:
    Routine ShowTransition() override { return TransitionHandler::Instance->ShowOpenWorldTransition(); }
};

REGISTER_COMPONENT(OpenWorldDeathCanvasHandler);

}  // namespace flushpoint
