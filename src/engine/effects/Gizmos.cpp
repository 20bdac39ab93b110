/*
 * Breaks a sphere and a box into straight strokes, each of which goes through Line and so ends up
 * in the one shared list.
 */
#include "engine/effects/Gizmos.h"

namespace flushpoint {

// Draws three great circles, one about each axis, in steps of 15 degrees: 24 chords each, 72
// strokes in all. Each spoke must be at right angles to its axis, or the circle would shrink to a
// cone's rim.
void Gizmos::WireSphere(Vec3 center, float radius, Color color) {
    for (const auto& [axis, spoke] : {std::pair(kUp, kRight), std::pair(kRight, kForward), std::pair(kForward, kUp)}) {
        for (int angle = 0; angle < 360; angle += 15) {
            Line(center + AngleAxis(angle, axis) * spoke * radius,
                 center + AngleAxis(angle + 15, axis) * spoke * radius, color);
        }
    }
}

void Gizmos::WireBox(Vec3 center, Vec3 size, Quat rotation, Color color) {
    // The bits 1, 2 and 4 choose the far side in x, y and z: 5 is binary 101 and gives (0.5, -0.5,
    // 0.5) times the size, before the turn.
    const auto corner = [&](int bits) {
        return center + rotation * (size * (Vec3(bits & 1, (bits >> 1) & 1, bits >> 2) - 0.5f));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Goes only from a clear bit to a set one, so each of the 12 edges is drawn once.
            if (!(bits & axis)) Line(corner(bits), corner(bits | axis), color);
        }
    }
}

}  // namespace flushpoint
