#include "engine/core/Component.h"
#include "engine/platform/Localization.h"

namespace flushpoint {

/// Steps through the languages.
class LanguageChanger : public Component {
public:
    static void Describe(Type<LanguageChanger>& type) { type.Method("SwitchNext", &LanguageChanger::SwitchNext); }

private:
    void SwitchNext() {
        Localization& localization = GetWorld().GetLocalization();
        const std::vector<std::string>& languages = localization.Languages();
        const std::size_t current = std::ranges::find(languages, localization.Language()) - languages.begin();
        localization.SetLanguage(languages[(current + 1) % languages.size()]);
    }
};

REGISTER_COMPONENT(LanguageChanger);

}  // namespace flushpoint
