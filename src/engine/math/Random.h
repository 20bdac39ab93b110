#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace flushpoint {

/// A seeded generator (SplitMix64) that gives the same numbers with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    /// Each part from -1 to 1.
    Vec3 InCube();
    Vec3 OnSphere();

    /// Picking from an empty list is a fault.
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace flushpoint
