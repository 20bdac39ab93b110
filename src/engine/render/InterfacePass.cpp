/*
 * Lays out the interface and turns its images and labels into quads for a SpriteBatch. LayOut
 * stores the placements that HidesScene and Paint then read, so it has to run first and again
 * whenever the layout should change. Paint works out each placement's matrix, scale and clipping,
 * puts them in a Brush and hands that to PaintImage and PaintLabel. Letters and pictures are drawn
 * into textures on first use and kept: letters share one sheet, filled row by row at a pen
 * position, while pictures get a texture for each size. DrawPictureOnTrial stands apart and tests
 * a picture file in a child process.
 */
#include "engine/render/InterfacePass.h"

#include <bit>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/content/Content.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace flushpoint {

namespace {

constexpr int kSheetSize = 1024;
/// The sides of the largest bitmap that a picture is drawn into.
constexpr int kLargestBitmap = 1024;
// Height of one row of the glyph sheet in pixels. Fifteen rows fit into 1024, and a taller glyph
// is not stored.
constexpr int kSheetRow = 68;
/// In units of the font's size.
constexpr float kOutlineWidth = 0.085f;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

}  // namespace

// Draws the picture in a forked child, so that a crash or an endless drawing does not take this
// process with it. The answer is a complaint, or empty if there is none, which is also the answer
// when the fork fails.
std::string DrawPictureOnTrial(const std::string& file, double seconds) {
    const pid_t child = fork();
    if (child < 0) return "";
    if (child == 0) {
        SDL_RWops* read = SDL_RWFromFile(file.c_str(), "rb");
        // Leaves without running the exit handlers and destructors that the child has copied from
        // its parent.
        _exit(read && IMG_LoadSizedSVG_RW(read, kLargestBitmap, kLargestBitmap) ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(child, nullptr, 0);
            return Concat("the picture takes more than ", static_cast<int>(seconds * 1000), " ms to draw");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A child ended by a signal has not exited normally, so a crash counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the picture cannot be drawn";
}

/// Paints quads in the units of one placed object.
struct InterfacePass::Brush {
    const Placement& placement;
    SpriteBatch& batch;
    Mat4 toClip;
    float pixelsPerUnit;
    // Left, bottom, width and height of the clipping area, or all zeros when it is the whole
    // screen.
    glm::ivec4 scissor;

    Vec4 Tint(Color color) const {
        // Brightness may exceed 1, but the result is capped: 0.6 at brightness 2 gives 1, not 1.2.
        // Opacity is worked in before premultiplying, so it dims the colour along with the alpha.
        return Premultiplied({glm::min(color.rgb * placement.brightness, Vec3(1)), color.alpha * placement.opacity});
    }

    /// The function fills in what differs from corner to corner.
    template <class Finish>
    void Quad(SpriteBatch::Kind kind, GLuint texture, Vec2 min, Vec2 max, SpriteBatch::Corner like,
              Finish finish) const {
        const auto corner = [&](float x, float y) {
            // One copy of the corner serves all four calls, so the function must set anything that
            // varies every time, or the last corner's value carries over.
            like.position = toClip * Vec4(x, y, 0, 1);
            finish(like, Vec2(x, y));
            return like;
        };
        batch.Add({kind, texture, scissor},
                  {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y)});
    }
};

InterfacePass::InterfacePass() {
    BindSmooth(_glyphSheet);
    const std::vector<std::uint8_t> blank(kSheetSize * kSheetSize);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSheetSize, kSheetSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    BindSmooth(_blankPicture);
    const std::array<std::uint8_t, 4> clear{};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
}

// Fills the sheet ahead of time with the digits and the letters that labels hold now. A letter
// that first appears later is drawn by GlyphFor when it is painted.
void InterfacePass::DrawLetters(World& world) {
    for (const char32_t digit : std::u32string_view(U"0123456789")) GlyphFor(digit);
    for (const Label* label : world.FindAll<Label>(true)) {
        for (const Label::Letter& letter : label->Arrange({1e4f, 1e4f}).letters) {
            if (letter.character > ' ') GlyphFor(letter.character);
        }
    }
}

void InterfacePass::LayOut(World& world) { _placements = flushpoint::LayOut(world, true); }

// True only if a single placement is opaque and contains all four corners of the screen. Two
// panels that each cover half do not count, and neither does a picture, a rounded or soft edge, a
// border or a partial fill.
bool InterfacePass::HidesScene(Vec2 screen) const {
    return std::ranges::any_of(_placements, [screen](const Placement& placement) {
        const Image* image = placement.image;
        const bool solid = image && !placement.inWorld && placement.opacity >= 1 && image->picture.empty() &&
                           image->color.alpha >= 1 && (!image->gradient || image->gradient->alpha >= 1) &&
                           image->fill >= 1 && image->radius <= 0 && image->border <= 0 && image->soft <= 0;
        return solid && std::ranges::all_of(std::initializer_list<Vec2>{{0, 0}, {screen.x, 0}, {0, screen.y}, screen},
                                            [&placement](Vec2 corner) { return placement.Contains(corner); });
    });
}

void InterfacePass::Paint(World& world, const Mat4& viewProjection, SpriteBatch& batch) {
    const Vec2 screen = world.GetDisplay().size;
    // Maps pixels to clip space from the lower left: on a screen 800 wide, x = 0, 400 and 800
    // become -1, 0 and 1.
    const Mat4 fromPixels = Compose({-1, -1, 0}, kNoRotation, Vec3(2.0f / screen, 0));
    // Only typed text can fill the sheet. Starting over between frames costs a moment and loses nothing.
    if (_sheetPen.y + 3 * kSheetRow > kSheetSize) {
        // Both are reset together, since the stored positions belong to the old filling. It must
        // happen before the loop, because corners already in the batch hold sheet positions. The
        // two or more rows still free at the check are there for letters new in this frame.
        _glyphs.clear();
        _sheetPen = {0, 0};
    }
    for (const Placement& placement : _placements) {
        if (!placement.image && !placement.label) continue;
        const Mat4 toClip = (placement.inWorld ? viewProjection : fromPixels) * placement.matrix;
        // Skips what is behind the eye or almost at it, and keeps the division by w below from
        // blowing up.
        if (toClip[3].w < 0.1f) continue;
        // Pixels covered by one unit of the object's height at its origin. On a screen 1000 high,
        // a unit that spans 1 in clip space at w = 5 covers 1 * 500 / 5 = 100 pixels.
        const float pixelsPerUnit = glm::length(Vec2(toClip[1]) * screen / 2.0f) / toClip[3].w;
        const Vec2 clipMin = glm::clamp(placement.clipMin, Vec2(0), screen);
        const Vec2 clipSize = glm::clamp(placement.clipMax, Vec2(0), screen) - clipMin;
        if (pixelsPerUnit < 1e-3f || clipSize.x < 1 || clipSize.y < 1) continue;
        const Brush brush{placement, batch, toClip, pixelsPerUnit,
                          clipSize == screen ? glm::ivec4(0) : glm::ivec4(clipMin, clipSize)};
        if (placement.image) PaintImage(brush, *placement.image);
        if (placement.label) PaintLabel(brush, *placement.label);
    }
}

void InterfacePass::PaintImage(const Brush& brush, const Image& image) {
    Vec2 half = brush.placement.size / 2.0f;
    const bool invisible = image.color.alpha <= 0 && image.border <= 0 && !image.gradient;
    if (invisible || image.fill <= 0 || half.x <= 0 || half.y <= 0) return;
    // In the object's units, and never less than one pixel, which smooths the edge at any scale.
    const float softness = std::max(image.soft, 1 / brush.pixelsPerUnit);
    // A radial fill is passed on in the corner style; the other modes shorten the quad further
    // down.
    const float sweep = image.fillMode == Image::FillMode::Radial ? image.fill : 1;
    auto kind = SpriteBatch::Kind::Flat;
    GLuint texture = 0;
    float margin = 0;
    if (!image.picture.empty()) {
        const Bitmap& bitmap = BitmapFor(image, 2 * std::max(half.x, half.y) * brush.pixelsPerUnit);
        kind = sweep < 1 ? SpriteBatch::Kind::SweptPicture : SpriteBatch::Kind::Picture;
        texture = bitmap.texture;
        // Fits the picture into the area and keeps its proportions: 512 by 256 in an area of 100
        // by 100 gives halves of 50 and 25.
        half = bitmap.size * std::min(half.x / bitmap.size.x, half.y / bitmap.size.y);
    } else if (image.radius > 0 || image.border > 0 || image.soft > 0 || sweep < 1) {
        kind = sweep < 1 ? SpriteBatch::Kind::SweptPanel : SpriteBatch::Kind::Panel;
        margin = softness / 2;
    }

    Vec2 max = half + margin;
    if (image.fill < 1 && image.fillMode != Image::FillMode::Radial) {
        const int axis = image.fillMode == Image::FillMode::Vertical;
        // Only the upper or right end moves. With a half of 50 and a fill of 0.25 it lies at -25,
        // so a quarter of the 100 is left. Corners still carry the full half size, so the gradient
        // does not shrink with the fill.
        max[axis] = half[axis] * (2 * image.fill - 1);
    }
    const Vec4 top = brush.Tint(image.color);
    const Vec4 bottom = brush.Tint(image.gradient.value_or(image.color));
    const SpriteBatch::Corner like{.edge = brush.Tint(image.borderColor),
                                   .style = {std::min({image.radius, half.x, half.y}), image.border, softness, sweep}};
    brush.Quad(kind, texture, -half - margin, max, like, [&](SpriteBatch::Corner& corner, Vec2 point) {
        corner.place = Vec4(point, half);
        // Runs from 0 at the bottom edge to 1 at the top; the clamp is for the margin, which lies
        // beyond both.
        corner.color = glm::mix(bottom, top, Clamp01(point.y / half.y / 2 + 0.5f));
    });
}

void InterfacePass::PaintLabel(const Brush& brush, const Label& label) {
    const Label::Arrangement& text = label.Arrange(brush.placement.size);
    constexpr float kFieldPerUnit = Font::Glyph::kPixelsPerUnit / (2.0f * Font::Glyph::kSpread);
    // Screen pixels for a full step of the distance field, so that edges stay equally crisp at any
    // text size.
    const float sharpness = text.size * brush.pixelsPerUnit / kFieldPerUnit;
    // All outlines go first, so that none cuts into the letter before it.
    for (const bool outline : {true, false}) {
        if (outline && label.outline.alpha <= 0) continue;
        for (const Label::Letter& letter : text.letters) {
            if (letter.character <= ' ') continue;
            const SheetGlyph& glyph = GlyphFor(letter.character);
            Color color = outline ? label.outline : letter.color.value_or(label.color);
            // A letter's own colour and the outline must fade with the label; a plain letter
            // already has the label's alpha.
            if (outline || letter.color) color.alpha *= label.color.alpha;
            const Vec2 pen = letter.pen - Vec2(0, outline ? 0.03f * text.size : 0);
            const Vec2 min = pen + glyph.min * text.size;
            const Vec2 max = pen + glyph.max * text.size;
            // The first part of the style is the field value taken as the edge. A lower value for
            // the outline pushes its edge outwards by kOutlineWidth.
            const SpriteBatch::Corner like{
                .color = brush.Tint(color),
                .style = {0.5f - (outline ? kOutlineWidth * kFieldPerUnit : 0), sharpness, 0, 0}};
            brush.Quad(SpriteBatch::Kind::Glyph, _glyphSheet, min, max, like,
                       [&](SpriteBatch::Corner& corner, Vec2 point) {
                           // Comparing floats exactly works here because Quad passes on the very
                           // values of min and max. The sheet's rows run from the top of the
                           // letter down, so the vertical pair is swapped.
                           corner.place.x = point.x == min.x ? glyph.sheetMin.x : glyph.sheetMax.x;
                           corner.place.y = point.y == min.y ? glyph.sheetMax.y : glyph.sheetMin.y;
                       });
        }
    }
}

const InterfacePass::SheetGlyph& InterfacePass::GlyphFor(char32_t character) {
    // The entry is made before drawing, so a character that has no field or does not fit stays
    // empty and is not tried again until the sheet starts over.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (!isNew) return entry->second;
    const Font::Glyph drawn = Font::Draw(character);
    if (_sheetPen.x + drawn.width > kSheetSize) _sheetPen = {0, _sheetPen.y + kSheetRow};
    if (drawn.field.empty() || drawn.height > kSheetRow || _sheetPen.y + kSheetRow > kSheetSize) return entry->second;

    glBindTexture(GL_TEXTURE_2D, _glyphSheet);
    // Rows are one byte a pixel and tightly packed. At GL's default alignment of 4, a glyph 30
    // wide would be read as if its rows were 32 apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    ++Builds().pictures;
    glTexSubImage2D(GL_TEXTURE_2D, 0, _sheetPen.x, _sheetPen.y, drawn.width, drawn.height, GL_RED, GL_UNSIGNED_BYTE,
                    drawn.field.data());
    const Vec2 pixels(drawn.width, drawn.height);
    const Vec2 units = pixels / float{Font::Glyph::kPixelsPerUnit};
    entry->second = {Vec2(_sheetPen) / float{kSheetSize},
                     (Vec2(_sheetPen) + pixels) / float{kSheetSize},
                     {drawn.left, drawn.top - units.y},
                     {drawn.left + units.x, drawn.top}};
    // The spare column keeps smooth filtering from picking up the neighbouring letter.
    _sheetPen.x += drawn.width + 1;
    return entry->second;
}

const InterfacePass::Bitmap& InterfacePass::BitmapFor(const Image& image, float pixels) {
    // Rounds up to a power of two, so a picture that grows smoothly is redrawn only now and then:
    // 300 pixels use the 512 bitmap, and anything above 512 the 1024 one.
    const int size = static_cast<int>(
        std::bit_ceil(static_cast<unsigned>(std::clamp(pixels, 32.0f, static_cast<float>(kLargestBitmap)))));
    const auto [entry, isNew] = _bitmaps.try_emplace({image.picture, size});
    Bitmap& bitmap = entry->second;
    // This also holds for a picture that failed before, so its error is logged once for each size
    // and not every frame.
    if (!isNew) return bitmap;

    SDL_RWops* file = SDL_RWFromFile(image.GetWorld().GetContent().PictureFile(image.picture).c_str(), "rb");
    const Surface drawn(file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr, SDL_FreeSurface);
    if (file) SDL_RWclose(file);
    if (!drawn) {
        Log::Error(Concat("the picture \"", image.picture, "\" cannot be drawn: ", IMG_GetError()));
        return bitmap;
    }
    for (auto& pixel : std::span(static_cast<std::array<std::uint8_t, 4>*>(drawn->pixels), drawn->w * drawn->h)) {
        // Premultiplies to match Tint, and keeps the colour of clear pixels from bleeding into
        // edges when filtered: 200 at alpha 128 becomes 100.
        for (int part = 0; part < 3; ++part) pixel[part] = pixel[part] * pixel[3] / 255;
    }
    BindSmooth(bitmap.texture);
    ++Builds().pictures;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawn->w, drawn->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, drawn->pixels);
    bitmap.size = {drawn->w, drawn->h};
    return bitmap;
}

}  // namespace flushpoint
