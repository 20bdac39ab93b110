#include "engine/ui/Floating.h"

#include <algorithm>
#include <unordered_map>

#include "engine/effects/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace flushpoint {

REGISTER_COMPONENT(KeptClear);
REGISTER_COMPONENT(Floating);

void Floating::Describe(Type<Floating>& type) {
    type.Field("kind", &Floating::_kind);
    type.Field("ahead", &Floating::_ahead);
    type.Field("farthest", &Floating::_farthest).Above(0);
}

namespace {

/// The gap kept round each thing, in screen heights.
constexpr float kGap = 0.015f;
/// A thing that gave way in the last frame keeps a wider gap until its own place is well clear, so that two at the
/// edge of meeting do not hop up and down.
constexpr float kHeldGap = 3 * kGap;
/// How far a thing may be moved from its own place, in its own heights, before it rather does not show: further off
/// it would stand for nothing it belongs to.
constexpr float kFurthestMove = 4;
/// How far a thing may stand out of the screen, in its own heights, and still be brought into view whole.
constexpr float kFurthestOut = 1;
/// How fast a thing that gave way settles back, in screen heights a second.
constexpr float kSettleSpeed = 0.75f;
constexpr float kFadeInSeconds = 0.2f;

struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    Box Moved(Vec2 by) const { return {min + by, max + by}; }
    bool Meets(const Box& other, float gap) const {
        return max.x + gap > other.min.x && other.max.x + gap > min.x && max.y + gap > other.min.y &&
               other.max.y + gap > min.y;
    }
};

}  // namespace

class FloatingPass {
public:
    FloatingPass(World& world, const Camera& camera)
        : _world(world), _camera(camera), _screen(world.GetDisplay().size) {}

    void Run() {
        std::vector<Floating*> bars;
        std::vector<Floating*> numbers;
        Floating::ForEach(_world, [&](Floating& floating) {
            Object& self = floating.Self();
            // Back to its own place, unless something else has put it somewhere since, as a clip does a number.
            if (self.LocalPosition() == floating._placed) self.SetLocalPosition(floating._placed - floating._nudge);
            floating._nudge = Vec3(0);
            // Facing the camera as it stands now, a move across the screen keeps the box's shape.
            if (self.Get<Canvas>()) self.SetRotation(_camera.Rotation());
            (floating._kind == Floating::Kind::Bar ? bars : numbers).push_back(&floating);
        });
        if (bars.empty() && numbers.empty()) return;
        const auto order = [](const Floating* floating) {
            return std::tuple(!floating->_ahead, floating->_leaving, floating->Serial());
        };
        std::ranges::sort(bars, {}, order);
        std::ranges::sort(numbers, {}, [](const Floating* floating) { return floating->Serial(); });

        Look();
        // In the layout's own order, never the map's, so that where a bar settles does not hang on where the heap
        // put the objects.
        for (const Placement& placement : _layout) {
            if (!placement.inWorld && (placement.image || placement.label) &&
                placement.object->GetInParent<KeptClear>()) {
                _kept.push_back(ScreenBox(placement));
            }
        }
        for (Floating* bar : bars) Place(*bar);
        // The numbers hang from their bars, which have moved.
        Look();
        for (Floating* number : numbers) Place(*number);
    }

private:
    void Look() {
        _layout = LayOut(_world, true, true);
        _placements.clear();
        for (const Placement& placement : _layout) _placements.emplace(placement.object, &placement);
    }

    Box ScreenBox(const Placement& placement) const {
        Box box{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            Vec2 pixel = placement.ToScreen(corner * placement.size * 0.5f);
            if (placement.inWorld) pixel = Project(Vec3(placement.matrix * Vec4(corner * placement.size * 0.5f, 0, 1)));
            box.min = glm::min(box.min, pixel);
            box.max = glm::max(box.max, pixel);
        }
        return box;
    }

    Vec2 Project(Vec3 point) const {
        const Vec4 clip = _camera.ViewProjection() * Vec4(point, 1);
        return (Vec2(clip) / clip.w * 0.5f + 0.5f) * _screen;
    }

    /// How far the camera looks to reach the point, along its view.
    float Depth(Vec3 point) const { return (_camera.ViewProjection() * Vec4(point, 1)).w; }

    void Place(Floating& floating) {
        Object& self = floating.Self();
        const auto found = _placements.find(&self);
        const Object* above = floating._kind == Floating::Kind::Number ? FloatingAbove(floating) : nullptr;
        // Where it stands in the world is its box's: inside a canvas, an object's own place counts in the canvas's
        // units. A number shows only with its bar.
        const Vec3 center = found != _placements.end() ? Vec3(found->second->matrix[3]) : Vec3(0);
        const bool seen = found != _placements.end() && found->second->inWorld && Depth(center) >= _camera.nearPlane &&
                          Distance(center, _camera.Position()) <= floating._farthest &&
                          (!above || above->Get<Floating>()->Shown() > 0);
        const std::optional<Vec2> shift = seen ? Room(floating, ScreenBox(*found->second)) : std::nullopt;
        if (!shift) {
            floating._shown = 0;
            floating._shift = Vec2(0);
            floating._placed = self.LocalPosition();
            return;
        }
        const Vec3 own = self.LocalPosition();
        // The same depth, so many pixels across.
        const glm::mat4 toClip = _camera.ViewProjection();
        Vec4 clip = toClip * Vec4(center, 1);
        clip += Vec4(*shift / _screen * 2.0f * clip.w, 0, 0);
        const Vec4 moved = glm::inverse(toClip) * clip;
        const Vec3 move = Vec3(moved) / moved.w - center;
        // Inside a floating canvas, as a number is, it moves in its canvas's units; a canvas moves in the world's.
        const Ref<Object> parent = self.Parent();
        const auto holder = parent && !self.Get<Canvas>() ? _placements.find(parent.Get()) : _placements.end();
        if (holder != _placements.end()) {
            self.SetLocalPosition(own + glm::inverse(glm::mat3(holder->second->matrix)) * move);
        } else {
            self.SetPosition(self.Position() + move);
        }
        floating._nudge = self.LocalPosition() - own;
        floating._placed = self.LocalPosition();
        floating._shift = *shift;
        floating._shown = std::min(1.0f, floating._shown + _world.GetTime().unscaledDelta / kFadeInSeconds);
        // Where it now shows, as the picture will have it.
        Placement there = *found->second;
        there.matrix[3] += Vec4(move, 0);
        const Box box = ScreenBox(there);
        if (!floating._leaving) _placed.push_back(box);
    }

    /// Where the thing has room, as a move on the screen from its own place; none if it has none near.
    std::optional<Vec2> Room(Floating& floating, const Box& own) {
        const Vec2 size = own.Size();
        const Vec2 center = own.Center();
        if (center.x < -size.x * kFurthestOut || center.x > _screen.x + size.x * kFurthestOut ||
            center.y < -size.y * kFurthestOut || center.y > _screen.y + size.y * kFurthestOut) {
            return std::nullopt;
        }
        // Into the view first, a little way in from the edge, so that what pokes out gives way from where it shows.
        const float margin = kGap * _screen.y / 2;
        Vec2 inView(0);
        for (int axis = 0; axis < 2; ++axis) {
            if (own.min[axis] < margin) inView[axis] = margin - own.min[axis];
            if (own.max[axis] > _screen[axis] - margin) inView[axis] = _screen[axis] - margin - own.max[axis];
        }
        const float gap = (floating._gaveWay ? kHeldGap : kGap) * _screen.y;
        const auto meets = [&](const Box& box) {
            if (std::ranges::any_of(_kept, [&](const Box& kept) { return box.Meets(kept, gap); })) return true;
            return !floating._ahead &&
                   std::ranges::any_of(_placed, [&](const Box& placed) { return box.Meets(placed, gap); });
        };
        const auto fits = [&](const Box& box) {
            return glm::all(glm::greaterThanEqual(box.min, Vec2(margin / 2))) &&
                   glm::all(glm::lessThanEqual(box.max, _screen - margin / 2));
        };
        const Box start = own.Moved(inView);
        std::optional<Vec2> free;
        floating._gaveWay = meets(start);
        if (!floating._gaveWay) free = inView;
        // Up clear of whatever it meets, until it is clear or leaves the screen; then down the same way.
        for (const float way : {1.0f, -1.0f}) {
            for (Box box = start; !free && fits(box);) {
                float step = 0;
                const auto stepPast = [&](const Box& other) {
                    if (!box.Meets(other, gap)) return;
                    step = std::max(step, way > 0 ? other.max.y + gap - box.min.y : box.max.y + gap - other.min.y);
                };
                for (const Box& kept : _kept) stepPast(kept);
                if (!floating._ahead) {
                    for (const Box& placed : _placed) stepPast(placed);
                }
                if (step <= 0) {
                    free = box.min - own.min;
                    break;
                }
                box = box.Moved(Vec2(0, way * step));
            }
        }
        if (!free || glm::length(*free - inView) > kFurthestMove * size.y) return std::nullopt;
        // Up out of the way at once, but back down at a glide, while the glide has room.
        const float settle = kSettleSpeed * _screen.y * _world.GetTime().unscaledDelta;
        if (floating._shown > 0 && floating._shift.y - free->y > settle) {
            const Vec2 glide(free->x, floating._shift.y - settle);
            if (fits(own.Moved(glide)) && !meets(own.Moved(glide))) return glide;
        }
        return free;
    }

    /// The floating thing that a number hangs from: its bar.
    static const Object* FloatingAbove(const Floating& number) {
        const Ref<Object> parent = number.Self().Parent();
        const Ref<Floating> above = parent ? parent->GetInParent<Floating>() : nullptr;
        return above ? &above->Self() : nullptr;
    }

    World& _world;
    const Camera& _camera;
    Vec2 _screen;
    std::vector<Placement> _layout;
    std::unordered_map<const Object*, const Placement*> _placements;
    std::vector<Box> _kept;
    std::vector<Box> _placed;
};

void PlaceFloating(World& world) {
    const Ref<Camera> camera = Camera::Main(world);
    if (camera) FloatingPass(world, *camera).Run();
}

}  // namespace flushpoint
