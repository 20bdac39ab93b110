#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Lets a button start the scene over.
class RestartScene : public Component {
public:
    static void Describe(Type<RestartScene>& type) { type.Method("ReloadScene", &RestartScene::ReloadScene); }

private:
    Routine ReloadScene() {
        co_await TransitionHandler::Instance->ShowTransition();
        GetWorld().LoadScene(GetWorld().SceneIndex());
    }
};

REGISTER_COMPONENT(RestartScene);

}  // namespace flushpoint
