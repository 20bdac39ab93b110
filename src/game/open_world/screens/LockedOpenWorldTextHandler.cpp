/*
 * Reads the level from the preferences once, at the start, and writes it into a label.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"

namespace flushpoint {

/// Shows the player level at which the car levels open.
class LockedOpenWorldTextHandler : public Component {
public:
    static void Describe(Type<LockedOpenWorldTextHandler>& type) {
        type.Field("_text", &LockedOpenWorldTextHandler::_text);
        type.Field("_levelsNeededToUnclockKey", &LockedOpenWorldTextHandler::_levelsNeededToUnclockKey);
    }

private:
    void WhenStarted() override {
        // With nothing stored the label keeps the text it has, rather than showing a default
        // number.
        if (GetPreferences().Has(_levelsNeededToUnclockKey)) {
            _text->SetNumber(GetPreferences().GetInt(_levelsNeededToUnclockKey));
        }
    }

    Ref<Label> _text;
    // OpenWorldButton stores the level under the same default key, so the two must change
    // together.
    std::string _levelsNeededToUnclockKey = "LevelsNeededToUnclockOpenWorldKey";
};

REGISTER_COMPONENT(LockedOpenWorldTextHandler);

}  // namespace flushpoint
