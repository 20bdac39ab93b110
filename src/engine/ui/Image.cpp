#include "engine/ui/Image.h"

#include <fstream>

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

void Image::SetNativeSize() {
    std::string tag;
    std::getline(std::ifstream(GetWorld().GetContent().PictureFile(picture)), tag, '>');
    const auto attribute = [&](const std::string& name) {
        const std::size_t at = tag.find(" " + name + "=\"");
        if (at == std::string::npos) throw Fault(Concat("the picture \"", picture, "\" states no ", name));
        return std::stof(tag.substr(at + name.size() + 3));
    };
    Self().Get<Rect>()->size = {attribute("width"), attribute("height")};
}

float* Image::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Opacity ? &color.alpha : &fill;
}

}  // namespace flushpoint
