/*
 * Keeps the image's fill at value over maximum, held between 0 and 1; a maximum of 0 or less shows
 * empty.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace flushpoint {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::value);
    type.Field("maximum", &Slider::maximum);
    type.Field("fill", &Slider::_fill);
}

void Slider::AfterFrame() { _fill->fill = maximum > 0 ? Clamp01(value / maximum) : 0; }

}  // namespace flushpoint
