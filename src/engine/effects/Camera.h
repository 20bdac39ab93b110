#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Looks along its object's forward axis.
class Camera : public Listed<Camera> {
public:
    static void Describe(Type<Camera>& type);
    /// The camera that the window shows, if there is any.
    static Ref<Camera> Main(World& world) { return Latest(world); }

    /// The object's rotation with the noise added.
    Quat ViewRotation() const;
    Mat4 ViewProjection() const;
    /// Pixels from the bottom left; z is the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 400;
    /// How far the view trembles, in degrees.
    float noiseAmplitude = 0;
};

}  // namespace flushpoint
