#pragma once

#include <set>
#include <string>

namespace flushpoint {

struct ContentReport {
    int filesChecked = 0;
    /// Each distinct mistake once, however many files it breaks.
    std::set<std::string> errors;
    std::set<std::string> unusedComponents;
};

/// Loads every scene, template and animator of a content folder with the real loader.
ContentReport CheckContent(const std::string& folder);

}  // namespace flushpoint
