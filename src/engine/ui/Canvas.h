#pragma once

#include <array>

#include "engine/content/Type.h"

namespace flushpoint {

/// The root of a piece of interface. Inside another canvas it simply fills its parent.
class Canvas : public Listed<Canvas> {
public:
    /// The screen size that layouts are written for. Other screens get more room in one direction, never less.
    static constexpr Vec2 kReferenceSize{1280, 720};
    /// How many of a canvas's units in the scene make one of the world's, at its object's scale of 1.
    static constexpr float kUnitsPerWorldUnit = 100;

    enum class Mode {
        Screen,
        /// Like `Screen`, but one unit is one pixel at any window size.
        Pixels,
        /// In the scene, where its object is, at a hundred units to one of the world. It takes no input.
        World,
    };

    static void Describe(Type<Canvas>& type);

    Mode mode = Mode::Screen;
    /// Higher ones lie on top.
    int order = 0;
    /// A canvas in the world faces the camera, however its object is turned.
    bool billboard = false;
};
constexpr auto Names(Canvas::Mode) { return std::array{"screen", "pixels", "world"}; }

/// Fades or switches off all the interface at and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// Visible, interactable and blocking, or none of them.
    void SetShown(bool shown);
    float* Animated(Channel channel) override { return channel == Channel::Opacity ? &opacity : nullptr; }

    float opacity = 1;
    bool interactable = true;
    /// Whether pointers stop here or pass through.
    bool blocks = true;
};

/// The box of an interface object. The object's local position is its offset from the anchor, y upward.
/// Content writes these fields on the object; one without them fills its parent.
class Rect : public Component {
public:
    /// A point of the parent, or a span of it to stretch over, from (0, 0) at bottom left to (1, 1).
    struct Anchor {
        Vec2 min{0.5f};
        Vec2 max{0.5f};
    };

    static void Describe(Type<Rect>& type);

    Anchor anchor;
    /// Where the anchor stretches, this is added to its span.
    Vec2 size{0};
    /// The point of the box that sits at the position, and about which it scales and turns. By default the anchor's.
    std::optional<Vec2> pivot;
};
void Read(const Source& source, Rect::Anchor& anchor);

/// Lines its object's active children up from the top left, whatever their anchors.
class ListLayout : public Component {
public:
    static void Describe(Type<ListLayout>& type);

    /// How many stand in a row; 0 puts all in one.
    int columns = 1;
    Vec2 spacing{0};
    /// Centres each row instead.
    bool centered = false;
};

}  // namespace flushpoint
