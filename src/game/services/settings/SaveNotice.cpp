#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"

namespace flushpoint {

/// Tells the player, over whatever scene is up, what the console alone would otherwise say about the save: that a
/// damaged one was set aside and a fresh one begun, and that progress is not being kept. The second comes when the
/// trouble starts, and again with what is lost to it later, such as a purchase, but no more than once in so long, so
/// that it warns when it matters without covering a fight in which every kill pays. A save deleted or replaced under
/// the game is said for good instead. Put it on a service's object, or every visit to its scene adds a copy.
class SaveNotice : public Component {
public:
    static void Describe(Type<SaveNotice>& type) {
        type.Field("_movedAside", &SaveNotice::_movedAside);
        type.Field("_losingProgress", &SaveNotice::_losingProgress);
        type.Field("_lostItsFile", &SaveNotice::_lostItsFile);
        type.Field("_seconds", &SaveNotice::_seconds);
        type.Field("_remindEvery", &SaveNotice::_remindEvery);
    }

private:
    void WhenCreated() override {
        Self().KeepAcrossLoads();
        _movedAside->SetShown(false);
        _losingProgress->SetShown(false);
        _lostItsFile->SetShown(false);
    }

    void EachFrame() override {
        const Preferences& save = GetPreferences();
        const bool losing = save.IsLosingProgress();
        const bool news = !_wasLosing || (save.Changes() != _changesSeen && _losingShownFor >= _remindEvery);
        if (losing && news) _losingShownFor = 0;
        _wasLosing = losing;
        _changesSeen = save.Changes();
        // Counted in real seconds, so that a paused game does not keep them up. The two share one place on the
        // screen, and the warning waits for the news of a fresh save to go before its own time starts.
        const float step = GetWorld().GetTime().unscaledDelta;
        _movedAsideShownFor += step;
        const bool movedAside = !save.MovedAsideTo().empty() && _movedAsideShownFor < _seconds;
        if (!movedAside) _losingShownFor += step;
        _movedAside->SetShown(movedAside);
        // A save deleted or replaced under the game stays lost until the game is started again, so that warning
        // stays too.
        const bool lost = save.HasLostItsFile() && !movedAside;
        _lostItsFile->SetShown(lost);
        _losingProgress->SetShown(losing && !lost && !movedAside && _losingShownFor < _seconds);
    }

    Ref<CanvasGroup> _movedAside;
    Ref<CanvasGroup> _losingProgress;
    Ref<CanvasGroup> _lostItsFile;
    /// How long each stays up.
    float _seconds = 0;
    /// The least time from one showing of the warning to the next.
    float _remindEvery = 0;
    float _movedAsideShownFor = 0;
    float _losingShownFor = 0;
    bool _wasLosing = false;
    std::uint64_t _changesSeen = 0;
};

REGISTER_COMPONENT(SaveNotice);

}  // namespace flushpoint
