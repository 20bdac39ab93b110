#include "engine/content/Type.h"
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
        if (languages.empty()) return;
        // After the last, and from a language that is not in the list, it starts again at the first.
        const auto current = std::ranges::find(languages, localization.Language());
        const auto next =
            current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
        localization.SetLanguage(*next);
    }
};

REGISTER_COMPONENT(LanguageChanger);

}  // namespace flushpoint
