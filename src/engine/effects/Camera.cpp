/*
 * Turns the camera's place, lens and tremble into a view-projection matrix, and uses that to map
 * world points to screen pixels.
 */
#include "engine/effects/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace flushpoint {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("near", &Camera::nearPlane);
    type.Field("far", &Camera::farPlane);
    type.Field("noiseAmplitude", &Camera::noiseAmplitude);
}

Quat Camera::ViewRotation() const {
    const double time = GetWorld().GetTime().game;
    // Depends on game time alone, so calls within one frame agree and the tremble halts at time
    // scale 0.
    const Vec3 tremble(std::sin(time * 47), std::sin(time * 39 + 1), std::sin(time * 31 + 2));
    return Rotation() * Euler(tremble * (noiseAmplitude * 0.5f));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 screen = GetWorld().GetDisplay().size;
    const float angle = glm::radians(std::clamp(fieldOfView, 1.0f, 170.0f));
    return glm::perspectiveLH_NO(angle, screen.x / screen.y, nearPlane, farPlane) *
           glm::inverse(Compose(Position(), ViewRotation(), Vec3(1)));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // Keeps the division finite for a point level with the camera. The centre of a 1280 pixel wide
    // view gives 0 * 0.5 + 0.5, so x is 640. A negative depth means behind the camera.
    const float depth = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    return {(Vec2(clip) / depth * 0.5f + 0.5f) * GetWorld().GetDisplay().size, depth};
}

}  // namespace flushpoint
