#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace flushpoint {

/// Remembers objects by reference and not by address: one made where a gone one lay is another object, seen for the
/// first time. A set of pointers would take it for the old one whenever the memory is reused.
class Seen {
public:
    /// Whether this is the first time the object is seen; from now on it is remembered.
    bool First(Object& object) {
        if (std::ranges::any_of(_seen, [&](const Ref<Object>& seen) { return seen.Get() == &object; })) return false;
        _seen.emplace_back(object);
        return true;
    }

private:
    std::vector<Ref<Object>> _seen;
};

}  // namespace flushpoint
