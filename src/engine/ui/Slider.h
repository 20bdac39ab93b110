#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Image;

/// Shows a value from 0 to a maximum as the fill of an image.
class Slider : public Component {
public:
    static void Describe(Type<Slider>& type);

    float* Animated(Channel channel) override { return channel == Channel::Value ? &value : nullptr; }

    float value = 0;
    float maximum = 1;

private:
    void WhenCreated() override { AfterFrame(); }
    void AfterFrame() override;

    Ref<Image> _fill;
};

}  // namespace flushpoint
