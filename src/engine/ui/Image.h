#pragma once

#include <array>

#include "engine/content/Type.h"

namespace flushpoint {

/// Fills its box with a rounded panel, or with a picture from content/icons. Disabling it hides it.
class Image : public Component {
public:
    enum class FillMode { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    /// Gives the box the size that the picture's file states.
    void SetNativeSize();
    float* Animated(Channel channel) override;

    /// Kept in proportion, and tinted by the colour.
    Picture picture;
    Color color;
    /// A panel shades to this colour at its bottom.
    std::optional<Color> gradient;
    float radius = 0;
    float border = 0;
    Color borderColor;
    /// How far a panel's edge is blurred, for shadows and glows.
    float soft = 0;
    /// How much is shown: from the left, from the bottom, or clockwise from the top.
    float fill = 1;
    FillMode fillMode = FillMode::Horizontal;
    /// Stops pointers from reaching what lies beneath.
    bool blocks = false;
};
constexpr auto Names(Image::FillMode) { return std::array{"horizontal", "vertical", "radial"}; }

}  // namespace flushpoint
