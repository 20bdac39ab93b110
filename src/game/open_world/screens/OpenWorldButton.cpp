#include "engine/platform/Preferences.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// The main menu's way into the car levels. They open a fixed number of player levels after the menu was first seen;
/// until then the button leads to a scene that tells the level needed.
class OpenWorldButton : public Component {
public:
    static void Describe(Type<OpenWorldButton>& type) {
        type.Field("_openWorldSceneName", &OpenWorldButton::_openWorldSceneName);
        type.Field("_lockedOpenWorldSceneName", &OpenWorldButton::_lockedOpenWorldSceneName);
        type.Field("_levelsToUnclockOpenWorld", &OpenWorldButton::_levelsToUnclockOpenWorld);
        type.Field("_levelsNeededToUnclockKey", &OpenWorldButton::_levelsNeededToUnclockKey);
        type.Method("Press", &OpenWorldButton::Press);
    }

    bool OpenWorldUnlocked() const {
        return PlayerStatsHandler::Instance->GetLevel() >= GetPreferences().GetInt(_levelsNeededToUnclockKey);
    }

private:
    void WhenStarted() override {
        if (GetPreferences().Has(_levelsNeededToUnclockKey)) return;
        GetPreferences().Set(_levelsNeededToUnclockKey,
                             SaturatingAdd(PlayerStatsHandler::Instance->GetLevel(), _levelsToUnclockOpenWorld));
    }

    Routine Press() {
        co_await TransitionHandler::Instance->ShowOpenWorldTransition();
        GetWorld().LoadScene(OpenWorldUnlocked() ? _openWorldSceneName : _lockedOpenWorldSceneName);
    }

    SceneName _openWorldSceneName;
    SceneName _lockedOpenWorldSceneName;
    int _levelsToUnclockOpenWorld = 0;
    std::string _levelsNeededToUnclockKey = "LevelsNeededToUnclockOpenWorldKey";
};

REGISTER_COMPONENT(OpenWorldButton);

}  // namespace flushpoint
