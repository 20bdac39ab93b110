#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/SpriteBatch.h"
#include "engine/ui/Layout.h"

namespace flushpoint {

/// Draws an icon once, at the largest size the interface draws it, in a process of its own that is stopped after
/// `seconds`: a picture whose drawing never ends, such as a stroke dashed a million times over, would hold the menu
/// on a black screen. Gives why it failed, or nothing.
std::string DrawPictureOnTrial(const std::string& file, double seconds);

/// Paints panels, pictures and text, keeping the textures they need.
class InterfacePass {
public:
    InterfacePass();

    /// Lays out this frame's interface, which `HidesScene` and `Paint` then use.
    void LayOut(World& world);
    /// Whether a solid panel covers the whole screen, so that nothing drawn before it would be seen.
    bool HidesScene(Vec2 screen) const;
    /// Canvases in the world are seen through the matrix.
    void Paint(World& world, const Mat4& viewProjection, SpriteBatch& batch);
    /// Adds quads of every kind that cover nothing, with a picture and the letters' sheet: see `ShapePass::Rehearse`.
    void Rehearse(SpriteBatch& batch) const { batch.AddEveryKind(_blankPicture, _glyphSheet); }
    /// Draws the letters of every text in the world, shown or not, and the digits, so that none is drawn in play.
    void DrawLetters(World& world);

private:
    struct Brush;
    struct SheetGlyph {
        /// The corners in the sheet, and about the pen in units of the font's size.
        Vec2 sheetMin{0};
        Vec2 sheetMax{0};
        Vec2 min{0};
        Vec2 max{0};
    };
    struct Bitmap {
        GlTexture texture;
        Vec2 size{1};
    };

    void PaintImage(const Brush& brush, const Image& image);
    void PaintLabel(const Brush& brush, const Label& label);
    const SheetGlyph& GlyphFor(char32_t character);
    const Bitmap& BitmapFor(const Image& image, float pixels);

    std::vector<Placement> _placements;
    GlTexture _glyphSheet;
    /// Of the format and filtering of the pictures, for rehearsals.
    GlTexture _blankPicture;
    glm::ivec2 _sheetPen{0};
    std::unordered_map<char32_t, SheetGlyph> _glyphs;
    /// By picture and the size it was drawn at.
    std::map<std::pair<std::string, int>, Bitmap> _bitmaps;
};

}  // namespace flushpoint
