/*
 * Waits for the transition overlay, then hides the configured panel and shows the one passed in by
 * the caller.
 */
#include "engine/ui/Canvas.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

/// Swaps one panel for another behind the transition.
class CanvasSwitcher : public Component {
public:
    static void Describe(Type<CanvasSwitcher>& type) {
        type.Field("_canvasGroup", &CanvasSwitcher::_canvasGroup);
        type.Method("SwitchToCanvas", &CanvasSwitcher::SwitchToCanvas);
    }

private:
    Routine SwitchToCanvas(Ref<CanvasGroup> canvasGroup) {
        // The swap must come after this wait, or the player would see the panels change before the
        // overlay has had its delay.
        co_await TransitionHandler::Instance->ShowTransition();
        _canvasGroup->SetShown(false);
        canvasGroup->SetShown(true);
    }

    Ref<CanvasGroup> _canvasGroup;
};

REGISTER_COMPONENT(CanvasSwitcher);

}  // namespace flushpoint
