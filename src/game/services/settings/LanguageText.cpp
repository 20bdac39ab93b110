/*
 * Writes the localization's current language into a label, at the start and again on each change
 * of language.
 */
#include "engine/platform/Localization.h"
#include "engine/ui/Label.h"

namespace flushpoint {

/// Names the current language.
class LanguageText : public Component {
public:
    static void Describe(Type<LanguageText>& type) { type.Field("_text", &LanguageText::_text); }

private:
    void WhenStarted() override {
        // The event reports changes, so the language already set needs this first call.
        Show();
        Listen(GetWorld().GetLocalization().OnLanguageChanged, &LanguageText::Show);
    }

    void Show() { _text->SetText(GetWorld().GetLocalization().Language()); }

    Ref<Label> _text;
};

REGISTER_COMPONENT(LanguageText);

}  // namespace flushpoint
