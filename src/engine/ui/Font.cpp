/*
 * Measures characters and draws them as distance fields through SDL_ttf. Both public functions go
 * through one face, opened at first use at 120 pixels, and divide by that size, so that lengths
 * come out in units of the font's size. Drawing renders a character large, marks the pixels inside
 * it, sweeps for the distances to and from them, and keeps one sample of each three by three
 * block.
 */
#include "engine/ui/Font.h"

#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace flushpoint {

namespace Font {
namespace {

// Characters are drawn this many times larger than their field, for smooth distances.
constexpr int kOversampling = 3;
constexpr int kDrawnSize = Glyph::kPixelsPerUnit * kOversampling;

// The opening runs once, at the first call. If it throws, the next call tries again.
TTF_Font* Face() {
    static TTF_Font* const face = [] {
        TTF_Font* opened =
            TTF_Init() == 0 ? TTF_OpenFont((ProgramFolder() + "/font.ttf").c_str(), kDrawnSize) : nullptr;
        if (!opened) throw Fault(Concat("the font cannot be opened: ", TTF_GetError()));
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        return opened;
    }();
    return face;
}

/// For each pixel, how far off the nearest one of the wanted kind is. Two sweeps pass offsets on to neighbours.
std::vector<float> DistancesTo(const std::vector<bool>& inside, bool wanted, int width, int height) {
    std::vector<Vec2> offsets(inside.size());
    // A pixel of the wanted kind is its own nearest. The others start so far off that any offset
    // learnt is shorter; with no wanted pixel at all they stay far, and the clamp in Draw absorbs
    // it.
    for (std::size_t i = 0; i < inside.size(); ++i) offsets[i] = Vec2(inside[i] == wanted ? 0 : 1e4f);
    const auto learn = [&](int x, int y, int dx, int dy) {
        if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) return;
        const Vec2 through = offsets[(y + dy) * width + x + dx] + Vec2(dx, dy);
        Vec2& known = offsets[y * width + x];
        if (glm::dot(through, through) < glm::dot(known, known)) known = through;
    };
    for (const int way : {1, -1}) {
        for (int y = way > 0 ? 0 : height - 1; y >= 0 && y < height; y += way) {
            for (int x = 0; x < width; ++x) {
                for (const int dx : {-1, 0, 1}) learn(x, y, dx, -way);
                learn(x, y, -1, 0);
            }
            // An offset travels leftwards only if the right neighbour is done first, hence a run
            // of its own.
            for (int x = width - 1; x >= 0; --x) learn(x, y, 1, 0);
        }
    }
    std::vector<float> distances(inside.size());
    std::ranges::transform(offsets, distances.begin(), [](Vec2 offset) { return glm::length(offset); });
    return distances;
}

}  // namespace

float Advance(char32_t character) {
    static std::unordered_map<char32_t, int> advances;
    const auto [entry, isNew] = advances.try_emplace(character, 0);
    if (isNew) TTF_GlyphMetrics32(Face(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return static_cast<float>(entry->second) / kDrawnSize;
}

Glyph Draw(char32_t character) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> drawn(
        TTF_RenderGlyph32_Shaded(Face(), character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    // What cannot be rendered becomes an empty glyph without a field.
    if (!drawn) return {};
    int overhang = 0;
    TTF_GlyphMetrics32(Face(), character, &overhang, nullptr, nullptr, nullptr, nullptr);

    constexpr int kBorder = Glyph::kSpread * kOversampling;
    Glyph glyph{.width = (drawn->w + 2 * kBorder) / kOversampling,
                .height = (drawn->h + 2 * kBorder) / kOversampling,
                .left = static_cast<float>(std::min(overhang, 0) - kBorder) / kDrawnSize,
                .top = static_cast<float>(TTF_FontAscent(Face()) + kBorder) / kDrawnSize};
    const int width = glyph.width * kOversampling;
    const int height = glyph.height * kOversampling;
    std::vector<bool> inside(width * height);
    for (int y = 0; y < drawn->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        for (int x = 0; x < drawn->w; ++x) inside[(y + kBorder) * width + x + kBorder] = row[x] > 127;
    }
    const std::vector<float> toInside = DistancesTo(inside, true, width, height);
    const std::vector<float> toOutside = DistancesTo(inside, false, width, height);
    for (int y = kOversampling / 2; y < height; y += kOversampling) {
        for (int x = kOversampling / 2; x < width; x += kOversampling) {
            const int at = y * width + x;
            // Distances run between pixel centres, while the edge lies halfway between two. The
            // first pixel inside is 1 from the outside, so its depth is 0.5 and its value (0.5 +
            // 0.5 / 42) * 255, cut to 130; the first one outside gets 124.
            const float depth = inside[at] ? toOutside[at] - 0.5f : 0.5f - toInside[at];
            glyph.field.push_back(static_cast<std::uint8_t>(Clamp01(0.5f + depth / (2 * kBorder)) * 255));
        }
    }
    return glyph;
}

}  // namespace Font

}  // namespace flushpoint
