#pragma once

namespace flushpoint {

/// Counts up to a period and fires on the tick after reaching it, so firings come one tick more than the period apart.
struct PeriodicTimer {
    float elapsed = 0;

    bool Tick(float delta, float period) {
        const bool due = elapsed >= period;
        elapsed = due ? 0 : elapsed + delta;
        return due;
    }
};

}  // namespace flushpoint
