/*
 * Turns a text into coloured letters placed inside a box. Arrange reads the markup once, then has
 * PlaceLetters break and place the letters at smaller and smaller sizes until they fit or the size
 * is tiny. The result is kept in the label, so the returned reference shows the new letters after
 * the next arrangement.
 */
#include "engine/ui/Label.h"

#include "engine/content/Content.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace flushpoint {

REGISTER_COMPONENT(Label);

namespace {

constexpr float kSmallestSize = 4;

struct Line {
    std::size_t begin;
    std::size_t end;
    /// In units of the font's size.
    float width;
};

// Breaks at the last blank that fitted and drops that blank: with room for 5 and letters 1 wide,
// "ab cd ef" becomes "ab cd" and "ef". A word wider than the room stays whole, which PlaceLetters
// then reports as a misfit. No letters still give one empty line.
std::vector<Line> BreakLines(const std::vector<Label::Letter>& letters, float room) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToLastBlank;
    while (line.end < letters.size()) {
        const char32_t character = letters[line.end].character;
        if (character == ' ') upToLastBlank = line;
        const float width = line.width + Font::Advance(character);
        if (character == '\n' || (width > room && upToLastBlank)) {
            lines.push_back(character == '\n' ? line : *upToLastBlank);
            line = {lines.back().end + 1, lines.back().end + 1, 0};
            upToLastBlank.reset();
        } else {
            line = {line.begin, line.end + 1, width};
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.Field("text", &Label::_text);
    type.Field("key", &Label::_key).Optional();
    type.Field("size", &Label::_size);
    type.Field("color", &Label::color);
    type.Field("outline", &Label::outline);
    type.Field("align", &Label::_align);
    type.Field("top", &Label::_top);
    type.Field("wraps", &Label::_wraps);
    type.Field("rich", &Label::_rich);
}

const std::string& Label::Text() const { return _key.empty() ? _text : GetWorld().GetLocalization().Text(_key); }

void Label::SetText(std::string text) {
    _text = std::move(text);
    _key.clear();
}

float* Label::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Opacity ? &color.alpha : nullptr;
}

std::vector<Label::Letter> Label::ReadMarkup() const {
    constexpr std::u32string_view kOpen = U"<color=";
    constexpr std::u32string_view kClose = U"</color>";
    const std::u32string characters = DecodeUtf8(Text());
    std::vector<Letter> letters;
    std::optional<Color> tint;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // A tag that lacks its '>' is shown as plain text.
        const std::size_t tagEnd =
            _rich && (rest.starts_with(kOpen) || rest.starts_with(kClose)) ? rest.find('>') : rest.npos;
        if (tagEnd == rest.npos) {
            letters.push_back({rest.front(), Vec2(0), tint});
            rest.remove_prefix(1);
        } else {
            // In a closing tag the '>' stands at index 7, which is also the length of the opening
            // part, so the name looked up is empty. Tags do not nest; each replaces the tint
            // before it.
            tint = GetWorld().GetContent().FindColor(EncodeUtf8(rest.substr(kOpen.size(), tagEnd - kOpen.size())));
            rest.remove_prefix(tagEnd + 1);
        }
    }
    return letters;
}

const Label::Arrangement& Label::Arrange(Vec2 box) const {
    // The remembered box starts at -1, so even an empty text is arranged on the first call.
    if (box == _arrangedBox && Text() == _arrangedText) return _arrangement;
    _arrangedBox = box;
    _arrangedText = Text();
    _arrangement.letters = ReadMarkup();
    // From 28 the next tries are 26.32 and 24.74. The limit is tested before shrinking, so the
    // last size may fall just below it, and its letters stay placed even if they overflow.
    for (float size = _size; !PlaceLetters(box, size) && size > kSmallestSize;) size *= 0.94f;
    return _arrangement;
}

bool Label::PlaceLetters(Vec2 box, float size) const {
    const std::vector<Line> lines = BreakLines(_arrangement.letters, _wraps ? box.x / size : 1e9f);
    const float height = (static_cast<float>(lines.size() - 1) * Font::kLineHeight + 1) * size;
    // Half the line's size plus half a capital's height below the top, which centres capitals in
    // the line.
    Vec2 pen(0, (_top ? box.y : height) / 2 - (1 + Font::kCapitalHeight) / 2 * size);
    bool fits = height <= box.y;
    for (const Line& line : lines) {
        const float spare = box.x - line.width * size;
        fits &= spare >= 0;
        // The alignment counts as 0, 1 or 2, so 40 spare units put 0, 20 or 40 to the left.
        pen.x = -box.x / 2 + spare * static_cast<float>(_align) / 2;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            _arrangement.letters[index].pen = pen;
            pen.x += Font::Advance(_arrangement.letters[index].character) * size;
        }
        pen.y -= Font::kLineHeight * size;
    }
    _arrangement.size = size;
    return fits;
}

}  // namespace flushpoint
