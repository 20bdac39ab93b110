#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Lights the shapes around it. Only the few nearest the camera count, and each costs on every pixel.
class Light : public Listed<Light> {
public:
    static void Describe(Type<Light>& type);

    float* Animated(Channel channel) override;

    Color color;
    float intensity = 1;
    float range = 6;
};

/// A soft spot of light in the air that lights nothing: a cheap way to make a lamp or an eye shine.
class Halo : public Listed<Halo> {
public:
    static void Describe(Type<Halo>& type);

    float* Animated(Channel channel) override;

    Color color;
    float size = 1;
};

}  // namespace flushpoint
