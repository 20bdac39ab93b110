/*
 * Plays the open-world transition when Press is called by its bound name, then loads the scene set
 * in the component's data.
 */
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Enters the robot's city.
class PlayButtonRobotLoadScene : public Component {
public:
    static void Describe(Type<PlayButtonRobotLoadScene>& type) {
        type.Field("_sceneName", &PlayButtonRobotLoadScene::_sceneName);
        type.Method("Press", &PlayButtonRobotLoadScene::Press);
    }

private:
    Routine Press() {
        co_await TransitionHandler::Instance->ShowOpenWorldTransition();
        // Waits for the transition, so the present scene is not replaced under it.
        GetWorld().LoadScene(_sceneName);
    }

    SceneName _sceneName;
};

REGISTER_COMPONENT(PlayButtonRobotLoadScene);

}  // namespace flushpoint
