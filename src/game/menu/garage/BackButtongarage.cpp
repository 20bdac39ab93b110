/*
 * Offers a Back method, callable by name, that plays the open world's transition and then loads
 * the main menu scene.
 */
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Leaves the garage for the main menu.
class BackButtongarage : public Component {
public:
    static void Describe(Type<BackButtongarage>& type) {
        type.Field("_mainMenuId", &BackButtongarage::_mainMenuId);
        type.Method("Back", &BackButtongarage::Back);
    }

private:
    Routine Back() {
        // The scene is loaded only after the transition has been awaited.
        co_await TransitionHandler::Instance->ShowOpenWorldTransition();
        GetWorld().LoadScene(_mainMenuId);
    }

    int _mainMenuId = 0;
};

REGISTER_COMPONENT(BackButtongarage);

}  // namespace flushpoint
