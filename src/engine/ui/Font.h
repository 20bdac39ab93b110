#pragma once

#include <cstdint>
#include <vector>

namespace flushpoint {

/// The interface's one typeface. It works without a window. Lengths are in units of the font's size.
namespace Font {

inline constexpr float kLineHeight = 1.15f;
inline constexpr float kCapitalHeight = 0.65f;

/// A character as a field of distances to its edge, which stays sharp at any size and gives outlines for free.
struct Glyph {
    static constexpr int kPixelsPerUnit = 40;
    /// How many pixels from the edge the field runs out. A value of 128 lies on the edge, higher ones inside.
    static constexpr int kSpread = 7;

    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the field's top left corner.
    float left = 0;
    float top = 0;
    std::vector<std::uint8_t> field;
};

float Advance(char32_t character);
Glyph Draw(char32_t character);

}  // namespace Font

}  // namespace flushpoint
