/*
 * Plays the open-world transition when Press is called by its bound name, then loads the main menu
 * scene.
 */
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Leaves the locked car levels for the main menu.
class LockedOpenWorldBackButton : public Component {
public:
    static void Describe(Type<LockedOpenWorldBackButton>& type) {
        type.Field("_mainMenuSceneName", &LockedOpenWorldBackButton::_mainMenuSceneName);
        type.Method("Press", &LockedOpenWorldBackButton::Press);
    }

private:
    Routine Press() {
        co_await TransitionHandler::Instance->ShowOpenWorldTransition();
        // Comes after the wait, since loading earlier would change the scene while the transition
        // still runs.
        GetWorld().LoadScene(_mainMenuSceneName);
    }

    SceneName _mainMenuSceneName;
};

REGISTER_COMPONENT(LockedOpenWorldBackButton);

}  // namespace flushpoint
