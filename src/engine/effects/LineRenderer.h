#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// A glowing line through points of the world, for beams and routes. Disabling it hides it.
class LineRenderer : public Listed<LineRenderer> {
public:
    static void Describe(Type<LineRenderer>& type);

    void SetPoint(std::size_t index, Vec3 point) { points.at(index) = point; }
    float* Animated(Channel channel) override;

    std::vector<Vec3> points{kZero, kZero};
    float width = 0.2f;
    Color color;
    /// The points are relative to the object instead.
    bool local = false;
};

}  // namespace flushpoint
