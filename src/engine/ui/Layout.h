#pragma once

#include <vector>

#include "engine/core/World.h"

namespace flushpoint {

class Control;
class Image;
class Label;

/// Where one interface object is at this moment, and what it holds.
struct Placement {
    Object* object = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    Control* control = nullptr;
    /// From the middle of its box to the screen's pixels, or to the world.
    Mat4 matrix{1};
    Vec2 size{0};
    bool inWorld = false;
    float opacity = 1;
    /// Above 1 under the mouse, below when pressed or switched off.
    float brightness = 1;
    bool interactable = true;
    bool blocks = true;
    /// Only what lies between these two corners of the screen shows and can be touched.
    Vec2 clipMin{-1e9f};
    Vec2 clipMax{1e9f};

    Vec2 ToLocal(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 local) const { return matrix * Vec4(local, 0, 1); }
    bool Contains(Vec2 pixel) const;
};

/// Every visible interface object, from the back to the front. The pointers hold until the end of the frame. With
/// `withFloatingHidden`, also the floating things that have no room to show (see `PlaceFloating`).
std::vector<Placement> LayOut(World& world, bool includeWorldCanvases, bool withFloatingHidden = false);

}  // namespace flushpoint
