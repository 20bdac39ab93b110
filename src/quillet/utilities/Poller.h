#pragma once

#include <functional>

#include "engine/content/Type.h"

namespace Quillet::Utilities {

/// Carries a wait that belongs to no component, on an object of its own that outlives scene loads.
class Poller : public flushpoint::Component {
public:
    /// Runs the action once the condition holds: before returning, if it already does.
    static void RunWhen(flushpoint::World& world, std::function<bool()> condition, std::function<void()> action);

private:
    flushpoint::Routine Poll(std::function<bool()> condition, std::function<void()> action);
};

}  // namespace Quillet::Utilities
