/*
 * Compares the count of passed garage levels with the last count stored in the preferences, when
 * the component starts. A higher count goes to the animator and is stored at once; otherwise the
 * canvas and its object are switched off. Hide is registered by name and closes the canvas after a
 * transition.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/services/garage/GarageLevelsHandler.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Shows how far the robot has got, once for each new count of passed garage levels.
class RobotUiPlayer : public Component {
public:
    static void Describe(Type<RobotUiPlayer>& type) {
        type.Field("_canvas", &RobotUiPlayer::_canvas);
        type.Field("_animator", &RobotUiPlayer::_animator);
        type.Parameter("_passedLevelsKey", &RobotUiPlayer::_passedLevelsKey, &RobotUiPlayer::_animator);
        type.Method("Hide", &RobotUiPlayer::Hide);
    }

private:
    void WhenStarted() override {
        Preferences& preferences = GetPreferences();
        // With -1 as the default, a count of 0 is already new, so the first start plays even
        // before any level is passed.
        preferences.SetDefault(_playedLevelsKey, -1);
        const int passed = GarageLevelsHandler::Instance->GetPassedLevelsCount();
        // With 3 stored and 5 passed, the animator gets 5 straight away and 4 is never shown. The
        // next start compares 5 with 5 and hides the canvas.
        if (preferences.GetInt(_playedLevelsKey) < passed) {
            _animator->SetInt(_passedLevelsKey, passed);
            preferences.Set(_playedLevelsKey, passed);
        } else {
            _canvas->SetShown(false);
            _canvas->Self().SetActive(false);
        }
    }

    Routine Hide() {
        co_await TransitionHandler::Instance->ShowOpenWorldTransition();
        // The canvas stays up until the transition has been awaited.
        _canvas->SetShown(false);
    }

    Ref<CanvasGroup> _canvas;
    Ref<Animator> _animator;
    /// The animator's parameter that takes the count.
    std::string _passedLevelsKey;
    std::string _playedLevelsKey = "PlayedRobotAnimsForLevelsPassed";
};

REGISTER_COMPONENT(RobotUiPlayer);

}  // namespace flushpoint
