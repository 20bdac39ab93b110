/*
 * Registers the lamp and the halo, names their fields, and maps each animation channel to the
 * float that it drives.
 */
#include "engine/effects/Light.h"

namespace flushpoint {

REGISTER_COMPONENT(Light);
REGISTER_COMPONENT(Halo);

void Light::Describe(Type<Light>& type) {
    DescribeEnabled(type);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("range", &Light::range);
}

// For a colour this points at red, the first of three floats. A channel that a light lacks gives
// null, so a caller must check.
float* Light::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Value ? &intensity : nullptr;
}

void Halo::Describe(Type<Halo>& type) {
    type.Field("color", &Halo::color);
    type.Field("size", &Halo::size);
}

// Never null: a channel other than colour or opacity drives the size.
float* Halo::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Opacity ? &color.alpha : &size;
}

}  // namespace flushpoint
