#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Leads to the skins screen, and back from it.
class SkinsButton : public Component {
public:
    static void Describe(Type<SkinsButton>& type) {
        type.Field("_sceneName", &SkinsButton::_sceneName);
        type.Method("Load", &SkinsButton::Load);
    }

private:
    Routine Load() {
        co_await TransitionHandler::Instance->ShowTransition();
        GetWorld().LoadScene(_sceneName);
    }

    SceneName _sceneName;
};

REGISTER_COMPONENT(SkinsButton);

}  // namespace flushpoint
