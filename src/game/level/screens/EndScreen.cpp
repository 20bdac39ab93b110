/*
 * Carries out the departure shared by the end screens: trigger the closing animation, wait for the
 * transition, then load the scene.
 */
#include "game/level/screens/EndScreen.h"

#include "engine/animation/Animator.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

void EndScreen::Describe(Type<EndScreen>& type) {
    type.Field("_mainMenuIndex", &EndScreen::_mainMenuIndex);
    type.Field("_animator", &EndScreen::_animator);
    type.Parameter("_outTrigger", &EndScreen::_outTrigger, &EndScreen::_animator);
    type.Method("MainMenu", &EndScreen::MainMenu);
}

Routine EndScreen::ShowTransition() { return TransitionHandler::Instance->ShowTransition(); }

void EndScreen::PlayOut() { _animator->SetTrigger(_outTrigger); }

Routine EndScreen::Leave(int buildIndex) {
    PlayOut();
    // The load has to wait here, or the scene would change before the transition had covered it.
    co_await ShowTransition();
    GetWorld().LoadScene(buildIndex);
}

}  // namespace flushpoint
