/*
 * Counts clicks on the inherited input area and raises OnSucceed a single time when the target is
 * met.
 */
#include "game/level/input/TempInputCanvas.h"

namespace flushpoint {

/// Tap so many times to break free.
class GrobbelClawTempInputCanvas : public TempInputCanvas {
public:
    static void Describe(Type<GrobbelClawTempInputCanvas>& type) {
        type.Inherit<TempInputCanvas>();
        type.Field("_clickCountToWin", &GrobbelClawTempInputCanvas::_clickCountToWin);
    }

private:
    void WhenStarted() override { _inputArea->OnClick.Attach(this, &GrobbelClawTempInputCanvas::ClickHandler); }

    void ClickHandler() {
        // With a target of 3, two taps return early and the third wins. _won is tested first, so
        // later taps neither count nor raise the event again.
        if (_won || ++_clickCount < _clickCountToWin) return;
        _won = true;
        OnSucceed.Raise();
    }

    int _clickCountToWin = 0;
    int _clickCount = 0;
    bool _won = false;
};

REGISTER_COMPONENT(GrobbelClawTempInputCanvas);

}  // namespace flushpoint
