/*
 * Steps a 64-bit state by a constant and scrambles each value into the integers, floats and
 * vectors on offer, so the order of draws decides the results.
 */
#include "engine/math/Random.h"

namespace flushpoint {

std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since the difference may not fit an int: -2000000000 to
    // 2000000000 spans 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr float kLargest = (1 << 24) - 1;
    // The shift leaves 24 bits, which a float holds exactly, so the quotient runs from 0 to 1 with
    // both ends possible.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / kLargest);
}

Vec3 Random::InCube() { return Vec3{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; }

Vec3 Random::OnSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace flushpoint
