#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace flushpoint {

enum class Ease { Linear, InQuad, OutQuad, Smooth };
constexpr auto Names(Ease) { return std::array{"linear", "in", "out", "smooth"}; }

/// Reshapes progress from 0 to 1.
float Eased(Ease ease, float progress);

/// A smooth line through points (time, value) given in order of time. It holds its end values beyond them.
struct Curve {
    std::vector<Vec2> points;

    float Evaluate(float time) const;
};

}  // namespace flushpoint
