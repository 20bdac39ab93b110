#pragma once

#include <chrono>

namespace flushpoint {

/// Measures the machine's time since it was made.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

}  // namespace flushpoint
