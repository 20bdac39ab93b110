#include "engine/content/Type.h"
#include "engine/platform/Preferences.h"

namespace flushpoint {

/// A notice that is seen once: every later copy removes itself.
class ConvertedCurrencyAlertCanvas : public Component {
    void WhenStarted() override {
        if (GetPreferences().Has(_showedKey)) return Self().Destroy();
        GetPreferences().Set(_showedKey, 1);
    }

    std::string _showedKey = "CurrencyConvertedNotificationShowed";
};

REGISTER_COMPONENT(ConvertedCurrencyAlertCanvas);

}  // namespace flushpoint
