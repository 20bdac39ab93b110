#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace flushpoint {

class Content;
class Preferences;

/// The current language, known by its English name, and the texts in it. The choice is kept in the save.
class Localization {
public:
    /// The save's key for the language chosen.
    static constexpr const char* kPreferenceKey = "Language";

    Localization(const Content& content, Preferences& preferences);

    const std::vector<std::string>& Languages() const;
    const std::string& Language() const { return Languages()[_current]; }
    /// An unknown language is a fault.
    void SetLanguage(const std::string& language);
    const std::string& Text(const std::string& key) const;

    Event<> OnLanguageChanged;

private:
    const Content& _content;
    Preferences& _preferences;
    std::size_t _current = 0;
};

}  // namespace flushpoint
