/*
 * Registers the line component, names its fields and maps animation channels to them.
 */
#include "engine/effects/LineRenderer.h"

namespace flushpoint {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    DescribeEnabled(type);
    type.Field("points", &LineRenderer::points);
    type.Field("width", &LineRenderer::width);
    type.Field("color", &LineRenderer::color);
    type.Field("local", &LineRenderer::local);
}

// A channel other than colour or opacity drives the width. Colour points at the first of three
// floats, and alpha is apart.
float* LineRenderer::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Opacity ? &color.alpha : &width;
}

}  // namespace flushpoint
