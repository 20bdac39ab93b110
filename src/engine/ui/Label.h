#pragma once

#include <array>

#include "engine/content/Type.h"

namespace flushpoint {

/// Text in a box. It wraps, and shrinks if it still does not fit. `<color=name>` and `</color>` recolour a stretch.
class Label : public Component {
public:
    enum class Align { Left, Center, Right };

    struct Letter {
        char32_t character;
        /// The pen on the baseline, from the middle of the box.
        Vec2 pen;
        std::optional<Color> color;
    };
    struct Arrangement {
        float size = 0;
        std::vector<Letter> letters;
    };

    static void Describe(Type<Label>& type);

    /// Its own text, or else that of its key in the current language.
    const std::string& Text() const;
    void SetText(std::string text);
    void SetNumber(int number) { SetText(std::to_string(number)); }
    /// Shows a text of content/locale from now on, following the language.
    void SetKey(LocalizedText key) { _key = std::move(key); }

    const Arrangement& Arrange(Vec2 box) const;
    float* Animated(Channel channel) override;

    Color color;
    /// A dark edge by default; fully transparent for none.
    Color outline{{0.05f, 0.06f, 0.14f}};

private:
    std::vector<Letter> ReadMarkup() const;
    /// Gives whether the text fits the box at this size.
    bool PlaceLetters(Vec2 box, float size) const;

    std::string _text;
    LocalizedText _key;
    float _size = 28;
    Align _align = Align::Center;
    /// Starts at the top of the box instead of standing in its middle.
    bool _top = false;
    bool _wraps = true;
    bool _rich = true;

    mutable Arrangement _arrangement;
    mutable std::string _arrangedText;
    mutable Vec2 _arrangedBox{-1};
};
constexpr auto Names(Label::Align) { return std::array{"left", "center", "right"}; }

}  // namespace flushpoint
