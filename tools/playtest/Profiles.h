#pragma once

#include <map>
#include <string>

#include "engine/platform/Preferences.h"

namespace flushpoint {

/// The folder that holds content/, tools/ and tests/.
std::string ProjectFolder();

/// A whole number if the text is one, else the text.
Preferences::Value ParsePreference(const std::string& text);

/// The save of a typical player who has reached the scene, from tools/playtest/profiles.yaml. Empty if it has none.
std::map<std::string, Preferences::Value> ProfileFor(const std::string& scene);

}  // namespace flushpoint
