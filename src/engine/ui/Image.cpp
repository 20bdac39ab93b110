/*
 * Binds an image's look to content, sizes its box from the picture and hands animations the
 * numbers they drive.
 */
#include "engine/ui/Image.h"

#include "engine/content/Content.h"
#include "engine/ui/Canvas.h"

namespace flushpoint {

REGISTER_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
    DescribeEnabled(type);
    type.Field("picture", &Image::picture).Optional();
    type.Field("color", &Image::color);
    type.Field("gradient", &Image::gradient);
    type.Field("radius", &Image::radius);
    type.Field("border", &Image::border);
    type.Field("borderColor", &Image::borderColor);
    type.Field("soft", &Image::soft);
    type.Field("fill", &Image::fill);
    type.Field("fillMode", &Image::fillMode);
    type.Field("blocks", &Image::blocks);
}

// The object needs a Rect, and a picture that content does not know throws before the size is
// touched.
void Image::SetNativeSize() {
    const std::optional<Vec2> size = GetWorld().GetContent().PictureSize(picture);
    if (!size) throw Fault(Concat("there is no picture \"", picture, "\""));
    Self().Get<Rect>()->size = *size;
}

// Colour yields the first of its three components; whatever is neither colour nor opacity drives
// the fill.
float* Image::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Opacity ? &color.alpha : &fill;
}

}  // namespace flushpoint
