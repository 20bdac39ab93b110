/*
 * Shapes progress with simple easings, and interpolates a curve through its points with a cubic
 * that reuses the smooth easing.
 */
#include "engine/math/Curve.h"

namespace flushpoint {

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Linear: break;
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (points.empty()) return 0;
    if (time <= points.front().x) return points.front().y;
    if (time >= points.back().x) return points.back().y;

    // The slope at a point is that of the line between its neighbours; an end point uses its only
    // segment.
    const auto slopeAt = [&](std::size_t index) {
        const Vec2 chord = points[std::min(index + 1, points.size() - 1)] - points[index == 0 ? 0 : index - 1];
        return chord.y / chord.x;
    };
    // The returns above ensure at least two points and a time before the last, so the search stays
    // in range.
    std::size_t next = 1;
    while (points[next].x < time) ++next;
    const Vec2 from = points[next - 1];
    const Vec2 span = points[next] - from;
    const float t = (time - from.x) / span.x;
    // Smoothing alone would flatten the curve at each point; the second term adds the slopes. For
    // (0,0), (1,1), (2,0) at 0.5 the slopes are 1 and 0, giving 0.5 + 0.125 = 0.625.
    return from.y + span.y * Eased(Ease::Smooth, t) +
           span.x * t * (1 - t) * ((1 - t) * slopeAt(next - 1) - t * slopeAt(next));
}

}  // namespace flushpoint
