#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"

namespace flushpoint {

/// Tells the player, over whatever scene is up, what the console alone would otherwise say about the save: that a
/// damaged one was set aside and a fresh one begun, and, for as long as it lasts, that progress is not being kept.
/// Put it on a service's object, or every visit to its scene adds a copy.
class SaveNotice : public Component {
public:
    static void Describe(Type<SaveNotice>& type) {
        type.Field("_movedAside", &SaveNotice::_movedAside);
        type.Field("_losingProgress", &SaveNotice::_losingProgress);
        type.Field("_movedAsideSeconds", &SaveNotice::_movedAsideSeconds);
    }

private:
    void WhenCreated() override {
        Self().KeepAcrossLoads();
        _movedAside->SetShown(false);
        _losingProgress->SetShown(false);
    }

    void EachFrame() override {
        const Preferences& save = GetPreferences();
        // Counted in real seconds, so that a paused game does not keep it up.
        _shownFor += GetWorld().GetTime().unscaledDelta;
        _movedAside->SetShown(!save.MovedAsideTo().empty() && _shownFor < _movedAsideSeconds);
        _losingProgress->SetShown(save.IsLosingProgress());
    }

    Ref<CanvasGroup> _movedAside;
    Ref<CanvasGroup> _losingProgress;
    float _movedAsideSeconds = 0;
    float _shownFor = 0;
};

REGISTER_COMPONENT(SaveNotice);

}  // namespace flushpoint
