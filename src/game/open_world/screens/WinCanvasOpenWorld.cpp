#include "game/level/screens/WinCanvasHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// The car level's win screen. Going back to the menu from it pays the reward.
class WinCanvasOpenWorld : public WinCanvasHandler {
public:
    static void Describe(Type<WinCanvasOpenWorld>& type) {
        type.Inherit<WinCanvasHandler>();
        type.Field("_reward", &WinCanvasOpenWorld::_reward);
    }

    void MainMenu() override { GoToMainMenu(); }

private:
    Routine ShowTransition() override { return TransitionHandler::Instance->ShowOpenWorldTransition(); }

    Routine GoToMainMenu() {
        // A second press while the transition runs must not pay again.
        if (_leaving) co_return;
        _leaving = true;
        PlayOut();
        co_await ShowTransition();
        PlayerWallet::Instance->Add(_reward);
        GetWorld().LoadScene(_mainMenuIndex);
    }

    int _reward = 2000;
    bool _leaving = false;
};

REGISTER_COMPONENT(WinCanvasOpenWorld);

}  // namespace flushpoint
