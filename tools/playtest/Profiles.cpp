/*
 * Looks up a scene by name in a YAML file and turns its entries into typed preferences. The file
 * is read again on each call; one that cannot be opened is a fault, while a scene without an entry
 * gives an empty map.
 */
#include "playtest/Profiles.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Content.h"

namespace flushpoint {

// Throws if the content folder does not exist, since a canonical path needs a real one.
std::string ProjectFolder() { return std::filesystem::canonical(ProgramFolder() + "/content").parent_path(); }

Preferences::Value ParsePreference(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number has to use up the whole text: "12" becomes 12, while "12a", "1.5", an empty text
    // and a number too big for an int stay text.
    if (error == std::errc() && stop == end) return number;
    return text;
}

std::map<std::string, Preferences::Value> ProfileFor(const std::string& scene) {
    const std::string file = "tools/playtest/profiles.yaml";
    std::ifstream stream(ProjectFolder() + "/" + file);
    if (!stream) throw Fault(file + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();

    const Node profiles = Node::Parse(text.str(), file);
    std::map<std::string, Preferences::Value> preferences;
    if (const Node* profile = profiles.Find(scene)) {
        for (const Node& entry : profile->Entries()) preferences[entry.key] = ParsePreference(entry.text);
    }
    return preferences;
}

}  // namespace flushpoint
