/*
 * Keeps the current language as an index into the content's list. The same index picks a text from
 * a key's translations, so these must follow the order of that list.
 */
#include "engine/platform/Localization.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace flushpoint {

Localization::Localization(const Content& content, Preferences& preferences)
    : _content(content), _preferences(preferences) {
    // A stored name that is no longer in the list leaves the first language current and the
    // preference as it was.
    const auto stored = std::ranges::find(Languages(), preferences.GetString(kPreferenceKey, ""));
    if (stored != Languages().end()) _current = stored - Languages().begin();
}

const std::vector<std::string>& Localization::Languages() const { return _content.Languages(); }

void Localization::SetLanguage(const std::string& language) {
    const auto found = std::ranges::find(Languages(), language);
    if (found == Languages().end()) throw Fault(Concat("there is no language \"", language, "\""));
    _current = found - Languages().begin();
    _preferences.Set(kPreferenceKey, language);
    // Comes last, so that listeners already read texts in the new language.
    OnLanguageChanged.Raise();
}

const std::string& Localization::Text(const std::string& key) const { return _content.Translations(key)[_current]; }

}  // namespace flushpoint
