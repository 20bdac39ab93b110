/*
 * Gathers coloured line segments in the order they are drawn and hands them out as one list; the
 * larger shapes are reduced to the same segments.
 */
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace flushpoint {

/// Collects the wire shapes that components draw as placement aids.
class Gizmos {
public:
    static constexpr Color kRed{{1, 0.1f, 0.1f}};
    static constexpr Color kYellow{{1, 0.9f, 0}};
    static constexpr Color kGreen{{0.1f, 1, 0.2f}};
    static constexpr Color kBlue{{0.2f, 0.4f, 1}};

    struct Stroke {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    // The points are stored as given, with no transform, so a caller must first bring them into
    // the space it wants drawn.
    void Line(Vec3 from, Vec3 to, Color color) { _strokes.push_back({from, to, color}); }
    void WireSphere(Vec3 center, float radius, Color color);
    void WireBox(Vec3 center, Vec3 size, Quat rotation, Color color);

    // A reference to the live list: drawing another line may move its storage, so keep no
    // iterators or element pointers across one.
    const std::vector<Stroke>& Strokes() const { return _strokes; }

private:
    std::vector<Stroke> _strokes;
};

}  // namespace flushpoint
