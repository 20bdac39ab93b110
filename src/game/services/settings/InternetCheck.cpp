#include "engine/ui/Canvas.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

/// Covers the game while the machine is offline. Put it on a service's object, or every visit to its scene adds a copy.
class InternetCheck : public Component {
public:
    static void Describe(Type<InternetCheck>& type) {
        type.Field("_canvas", &InternetCheck::_canvas);
        type.Field("_internetCheckTime", &InternetCheck::_internetCheckTime);
    }

private:
    void WhenCreated() override {
        Self().KeepAcrossLoads();
        _canvas->SetShown(false);
    }

    void EachFrame() override {
        if (_time.Tick(DeltaTime(), _internetCheckTime))
            _canvas->SetShown(!GetWorld().GetSurroundings().isInternetReachable());
    }

    Ref<CanvasGroup> _canvas;
    float _internetCheckTime = 0;
    PeriodicTimer _time;
};

REGISTER_COMPONENT(InternetCheck);

}  // namespace flushpoint
