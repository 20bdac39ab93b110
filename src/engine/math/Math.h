#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace flushpoint {

// Left-handed: y is up, z forward, x right. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
    Vec3 rgb{1};
    float alpha = 1;

    bool operator==(const Color&) const = default;
};

/// A box aligned with the world's axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    /// The box around a cube of side 1 that the matrix has placed.
    static Bounds OfUnitCube(const Mat4& matrix);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline bool IsAt(Vec3 position, Vec3 goal) { return SquaredLength(position - goal) < 1e-10f; }
inline bool IsSameRotation(Quat a, Quat b) { return glm::dot(a, b) > 0.999999f; }

/// Length 1, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Applied about z, then x, then y. A positive pitch looks down.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Pitch, yaw and roll, each from -180 to 180.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// A zero direction gives no rotation.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);
/// The level rotation that faces along the direction.
Quat YawRotation(Vec3 direction);

// Each "toward" returns the goal itself on arrival, so a loop may run until it is there.
float MoveToward(float from, float goal, float maxStep);
Vec3 MoveToward(Vec3 from, Vec3 goal, float maxStep);
Quat RotateToward(Quat from, Quat goal, float maxDegrees);

// The factor is clamped to [0, 1].
inline float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float factor) { return from + (to - from) * Clamp01(factor); }
Quat Lerp(Quat from, Quat to, float factor);
Quat Slerp(Quat from, Quat to, float factor);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// Whole-number arithmetic that stops at the 32-bit limits instead of wrapping round.
inline int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}
inline int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
/// Drops the fraction, toward zero.
int Truncate(float value);

}  // namespace flushpoint
