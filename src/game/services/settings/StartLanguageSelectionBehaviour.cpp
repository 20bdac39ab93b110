#include "engine/content/Type.h"
#include "engine/platform/Preferences.h"

namespace flushpoint {

/// Lets the language picker it sits on appear on the very first run only.
class StartLanguageSelectionBehaviour : public Component {
public:
    static void Describe(Type<StartLanguageSelectionBehaviour>& type) {
        type.Field("_fistBootKey", &StartLanguageSelectionBehaviour::_fistBootKey);
    }

private:
    void WhenCreated() override {
        if (GetPreferences().Has(_fistBootKey)) return Self().Destroy();
        GetPreferences().Set(_fistBootKey, 1);
    }

    std::string _fistBootKey;
};

REGISTER_COMPONENT(StartLanguageSelectionBehaviour);

}  // namespace flushpoint
