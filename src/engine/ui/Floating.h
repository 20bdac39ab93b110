#pragma once

#include <limits>

#include "engine/content/Type.h"

namespace flushpoint {

/// A piece of the screen's own interface that nothing floating covers: the HUD's bars and buttons, the line of hints,
/// a boss's tip. On a canvas, or on any object inside one, it keeps clear the box of every image and label there.
class KeptClear : public Listed<KeptClear> {
public:
    static void Describe(Type<KeptClear>&) {}
};

/// Something that floats over the scene on a canvas of its own, or inside one that floats: a health bar over a head,
/// a damage number over the bar. Content puts it over what it belongs to; each frame, once everything has moved,
/// `PlaceFloating` places them all on the screen together, each starting again from that place.
class Floating : public Listed<Floating> {
public:
    enum class Kind { Bar, Number };

    static void Describe(Type<Floating>& type);

    Kind GetKind() const { return _kind; }
    /// On its way out, as the bar of the dead: it gives way to every other and none gives way to it.
    void SetLeaving(bool leaving) { _leaving = leaving; }
    bool IsLeaving() const { return _leaving; }
    /// How much of it shows, from 0 to 1: none while it has no room of its own, or is far or out of sight.
    float Shown() const { return _shown; }

private:
    friend class FloatingPass;

    Kind _kind = Kind::Bar;
    /// Placed before the others, which give way to it: the hero's bar.
    bool _ahead = false;
    /// Beyond so far from the camera it does not show: a crowd far down the road would only stack up its bars.
    float _farthest = std::numeric_limits<float>::infinity();

    bool _leaving = false;
    float _shown = 1;
    /// How far the last placing moved it from its own place, in the world and on the screen, and where it left it.
    Vec3 _nudge{0};
    Vec2 _shift{0};
    Vec3 _placed{0};
    /// It gave way to another in the last frame.
    bool _gaveWay = false;
};

constexpr auto Names(Floating::Kind) { return std::array{"bar", "number"}; }

/// Places every floating thing on the screen for this frame, after everything has moved. In turn (the bars ahead,
/// then the others from the oldest, those on their way out last, then the numbers from the oldest), each comes into
/// view if it only pokes out of the screen, and otherwise moves just clear of what is kept clear and of what was
/// placed before it: up, or down if up would leave the screen; a number rises off its own bar too. What
/// cannot find room near its own place, stands far off or out of sight, or lies behind the camera does not show
/// rather than stand piled at an edge, and shows again, fading in, once it has room. A bar that gave way comes back
/// down at a glide, so a crowd that the camera sweeps across does not hop.
void PlaceFloating(World& world);

}  // namespace flushpoint
