/*
 * Implements the vector, rotation and matrix helpers, with a defined answer for degenerate input
 * such as a zero direction. The rotation builders lean on Normalized, which turns a very short
 * vector into exactly zero, so they can test for that and return no rotation.
 */
#include "engine/math/Math.h"

namespace flushpoint {

Bounds Bounds::OfUnitCube(const Mat4& matrix) {
    const Vec3 center(matrix[3]);
    // Summing the absolute axes gives the farthest reach along each world axis: a unit cube turned
    // 45 degrees about y reaches 0.707 in x and z.
    const Vec3 half = (glm::abs(Vec3(matrix[0])) + glm::abs(Vec3(matrix[1])) + glm::abs(Vec3(matrix[2]))) * 0.5f;
    return {center - half, center + half};
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : kZero;
}

// Stays precise near 0 and 180 degrees, where an arccosine would not, and needs no unit vectors.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // angle, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Euler(Vec3 degrees) {
    if (degrees == kZero) return kNoRotation;
    // Converts to radians and halves in one go, as quaternions use half angles.
    const Vec3 half = degrees * (kPi / 360);
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
            c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The level length of the forward axis, which is near zero when looking straight up or down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // Up and forward are parallel, so any right angle would do; this takes the one that matches
    // the yaw.
    if (right == kZero) right = YawRotation(forward) * kRight;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat YawRotation(Vec3 direction) {
    if (IsAt(Flat(direction), kZero)) return kNoRotation;
    // Measured from z towards x, so (1, 0, 0) gives 90 degrees.
    return glm::angleAxis(std::atan2(direction.x, direction.z), kUp);
}

float MoveToward(float from, float goal, float maxStep) {
    if (std::abs(goal - from) <= maxStep) return goal;
    return goal > from ? from + maxStep : from - maxStep;
}

Vec3 MoveToward(Vec3 from, Vec3 goal, float maxStep) {
    const float distance = Distance(from, goal);
    // The zero test prevents a division by zero if the step is negative.
    if (distance <= maxStep || distance == 0) return goal;
    return from + (goal - from) * (maxStep / distance);
}

Quat RotateToward(Quat from, Quat goal, float maxDegrees) {
    const float angle = Angle(from, goal);
    if (angle <= maxDegrees || angle == 0) return goal;
    return Slerp(from, goal, maxDegrees / angle);
}

Quat Lerp(Quat from, Quat to, float factor) {
    factor = Clamp01(factor);
    // Takes the shorter way round; otherwise nearly equal rotations of opposite sign could cancel
    // out in the blend.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - factor) + to * factor);
}

Quat Slerp(Quat from, Quat to, float factor) { return glm::normalize(glm::slerp(from, to, Clamp01(factor))); }

// The same as scaling first, then rotating, then moving.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

int Truncate(float value) {
    if (std::isnan(value)) return 0;
    // The clamp keeps the cast defined, yet lies beyond the int range so that Saturate still sees
    // the excess: 3e9 becomes 2147483647.
    return Saturate(static_cast<std::int64_t>(std::clamp(value, -4e9f, 4e9f)));
}

}  // namespace flushpoint
