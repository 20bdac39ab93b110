#pragma once

#include <cstdint>

namespace flushpoint {

/// The world's clock. It only moves when the world is stepped, so a run can be replayed.
struct Time {
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    /// How fast game time runs against real time.
    float scale = 1;
    /// Game seconds since the previous frame; the step's length inside a physics step.
    float delta = 0;
    float unscaledDelta = 0;
    /// Seconds since the start of the game.
    double game = 0;
    double real = 0;
    std::uint64_t frame = 0;
};

}  // namespace flushpoint
