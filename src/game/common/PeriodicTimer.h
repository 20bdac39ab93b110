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

/// Fires once for every whole period of time it is given and keeps the rest toward the next, so that it fires as
/// often in a second at any frame rate. A period of zero or less fires once a tick.
struct SteadyTimer {
    /// Firings in one tick beyond which the rest are dropped: a period so short that taking it from the time left
    /// changes nothing would otherwise never stop.
    static constexpr int kMostAtOnce = 1000;

    float elapsed = 0;

    /// How many firings fell due within this tick.
    int Tick(float delta, float period) {
        if (period <= 0) return 1;
        elapsed += delta;
        int due = 0;
        for (; elapsed >= period && due < kMostAtOnce; elapsed -= period) ++due;
        if (elapsed >= period) elapsed = 0;
        return due;
    }
};

}  // namespace flushpoint
