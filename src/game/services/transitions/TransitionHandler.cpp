/*
 * Puts up an overlay and makes its caller wait a configured delay, with one prefab and delay for
 * each kind of transition.
 */
#include "game/services/transitions/TransitionHandler.h"

#include "engine/ui/Canvas.h"

namespace flushpoint {

REGISTER_COMPONENT(TransitionHandler);

void TransitionHandler::Describe(Type<TransitionHandler>& type) {
    type.Field("_transitionPrefab", &TransitionHandler::_transitionPrefab);
    type.Field("_transitionDelay", &TransitionHandler::_transitionDelay);
    type.Field("_carOpenWorldTransition", &TransitionHandler::_carOpenWorldTransition);
    type.Field("_openWorldTransitionDelay", &TransitionHandler::_openWorldTransitionDelay);
}

Routine TransitionHandler::Show(Prefab<CanvasGroup> overlay, float delay) {
    Instantiate(overlay)->Self().KeepAcrossLoads();
    // The routine ends after the delay, not when the overlay goes, so the caller's work happens
    // while it may still be up.
    co_await Delay(delay);
}

}  // namespace flushpoint
