/*
 * Works out where the visible interface objects stand at the moment of the call. LayOut picks and
 * sorts the outermost canvases, and LayoutPass walks down from each one, handing every child its
 * own copy of the parent's placement. Matrix, opacity, brightness, flags and clipping therefore
 * build up downwards without touching siblings. Parents are stored before their children, which
 * gives the order from back to front. The walk also calls WhenLaidOut on controls, so it can
 * change the objects it visits.
 */
#include "engine/ui/Layout.h"

#include "engine/effects/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Floating.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace flushpoint {

Vec2 Placement::ToLocal(Vec2 pixel) const {
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // A box scaled to nothing has no inverse, so the pixel is reported as far away and misses it.
    return std::abs(glm::determinant(axes)) < 1e-12f ? Vec2(1e9f) : glm::inverse(axes) * (pixel - Vec2(matrix[3]));
}

bool Placement::Contains(Vec2 pixel) const {
    const Vec2 local = glm::abs(ToLocal(pixel));
    // The clip corners can cross when nested clips do not overlap. The inner max keeps the clamp's
    // range valid by shrinking it to the single point clipMin.
    return local.x <= size.x / 2 && local.y <= size.y / 2 &&
           pixel == glm::clamp(pixel, clipMin, glm::max(clipMin, clipMax));
}

class LayoutPass {
public:
    std::vector<Placement> placements;
    bool withFloatingHidden = false;

    void AddCanvas(const Canvas& canvas, Vec2 screen, const Ref<Camera>& camera) {
        Object& object = canvas.Self();
        Placement root{.object = &object, .inWorld = canvas.mode == Canvas::Mode::World};
        if (root.inWorld) {
            // The camera is present here, because LayOut leaves out world canvases when there is
            // none.
            const Quat facing = canvas.billboard ? camera->Rotation() : object.Rotation();
            root.matrix = Compose(object.Position(), facing, object.Scale() / Canvas::kUnitsPerWorldUnit);
            root.size = object.Get<Rect>() ? object.Get<Rect>()->size : Vec2(100);
        } else {
            const Vec2 fit = screen / Canvas::kReferenceSize;
            // The smaller ratio lets the whole reference area fit. On a screen 2 times as wide and
            // 1.5 times as high as the reference, the scale is 1.5 and the root is a third wider
            // than the reference.
            const float scale = canvas.mode == Canvas::Mode::Pixels ? 1 : std::min(fit.x, fit.y);
            root.matrix = Compose(Vec3(screen / 2.0f, 0), kNoRotation, Vec3(scale));
            root.size = screen / scale;
        }
        Add(root);
    }

private:
    /// Takes an object whose box is known.
    void Add(Placement placement) {
        const ListLayout* list = nullptr;
        // The placement began as a copy of the parent's, so the parent's parts must be cleared
        // first.
        placement.image = nullptr;
        placement.label = nullptr;
        placement.control = nullptr;
        for (const auto& component : placement.object->Components()) {
            if (!component->IsLive()) continue;
            const Component& each = *component;
            // These types are matched exactly, while controls are found by a cast because their
            // concrete classes derive from Control.
            const std::type_info& type = typeid(each);
            if (type == typeid(Image)) {
                placement.image = static_cast<Image*>(component.get());
            } else if (type == typeid(Label)) {
                placement.label = static_cast<Label*>(component.get());
            } else if (type == typeid(ListLayout)) {
                list = static_cast<ListLayout*>(component.get());
            } else if (type == typeid(CanvasGroup)) {
                const auto& group = static_cast<CanvasGroup&>(*component);
                placement.opacity *= Clamp01(group.opacity);
                placement.interactable &= group.interactable;
                placement.blocks &= group.blocks;
            } else if (type == typeid(Floating)) {
                if (!withFloatingHidden) placement.opacity *= static_cast<const Floating&>(each).Shown();
            } else if (auto* control = dynamic_cast<Control*>(component.get())) {
                placement.control = control;
            }
        }
        // This drops the whole subtree, and a control in it gets no WhenLaidOut call.
        if (placement.opacity <= 0) return;
        // Must come before the children are placed: a scroll view corrects its content's position
        // here, and the press or hover scale is meant to reach them too.
        if (placement.control) ApplyControl(*placement.control, placement);
        placements.push_back(placement);

        if (placement.control && placement.control->ClipsChildren()) {
            // Narrows the clip for the children only, as the control itself is already stored.
            // Nested clips intersect.
            placement.clipMin = glm::max(placement.clipMin, placement.ToScreen(-placement.size / 2.0f));
            placement.clipMax = glm::min(placement.clipMax, placement.ToScreen(placement.size / 2.0f));
        }
        std::vector<Object*> children = placement.object->Children();
        // Inactive children go before the list is laid out, so they leave no gap in it.
        std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
        if (list) return AddList(placement, children, *list);
        for (Object* child : children) AddAnchored(placement, *child);
    }

    static void ApplyControl(Control& control, Placement& placement) {
        control.WhenLaidOut(placement.size);
        if (!control._reacts) return;
        float scale = 1;
        if (!control.interactable) {
            placement.brightness *= 0.55f;
        } else if (control.IsPressed()) {
            placement.brightness *= 0.88f;
            scale = 0.95f;
        } else if (control.IsHovered()) {
            placement.brightness *= 1.12f;
            scale = 1.03f;
        }
        placement.matrix *= Compose(kZero, kNoRotation, Vec3(scale));
    }

    void AddAnchored(const Placement& parent, Object& child) {
        // A nested canvas fills its parent's box and ignores any Rect of its own.
        if (child.Get<Canvas>()) {
            Placement filling = parent;
            filling.object = &child;
            return Add(filling);
        }
        const Ref<Rect> rect = child.Get<Rect>();
        if (!rect) return AddBox(parent, child, Vec2(0), parent.size, Vec2(0.5f));
        // In a 200 by 100 parent, anchors (0, 0) to (1, 0) with size (-20, 30) and no pivot give
        // span (1, 0), pivot (0.5, 0), point (0, -50) and a box of 180 by 30 standing on the
        // bottom edge.
        const Vec2 span = rect->anchor.max - rect->anchor.min;
        const Vec2 pivot = rect->pivot.value_or(rect->anchor.min + span / 2.0f);
        const Vec2 point = (rect->anchor.min + span * pivot - 0.5f) * parent.size;
        AddBox(parent, child, point, span * parent.size + rect->size, pivot);
    }

    void AddList(const Placement& parent, const std::vector<Object*>& children, const ListLayout& list) {
        const auto sizeOf = [&parent](const Object* child) {
            const Ref<Rect> rect = child->Get<Rect>();
            return rect ? rect->size + (rect->anchor.max - rect->anchor.min) * parent.size : Vec2(0);
        };
        // Without columns everything goes in one row. With no children this is 0, but then the
        // loop does not run.
        const std::size_t perRow = list.columns > 0 ? list.columns : children.size();
        float top = parent.size.y / 2;
        for (std::size_t first = 0; first < children.size(); first += perRow) {
            const auto row = std::span(children).subspan(first, std::min(perRow, children.size() - first));
            // Starts one gap below zero, so that n boxes count n - 1 gaps: two boxes 40 wide with
            // spacing 10 give 90. Centred, their middles lie at -25 and 25.
            Vec2 extent(-list.spacing.x, 0);
            for (const Object* child : row) {
                extent = {extent.x + list.spacing.x + sizeOf(child).x, std::max(extent.y, sizeOf(child).y)};
            }
            float left = -(list.centered ? extent.x : parent.size.x) / 2;
            for (Object* child : row) {
                const Vec2 size = sizeOf(child);
                AddBox(parent, *child, {left + size.x / 2, top - extent.y / 2}, size, Vec2(0.5f));
                left += size.x + list.spacing.x;
            }
            top -= extent.y + list.spacing.y;
        }
    }

    void AddBox(Placement placement, Object& object, Vec2 point, Vec2 size, Vec2 pivot) {
        const Transform& local = object.Local();
        placement.object = &object;
        placement.size = glm::max(size, Vec2(0));
        placement.matrix *= Compose(Vec3(point + Vec2(local.position), 0), local.rotation, local.scale);
        // Moves the origin from the pivot to the middle of the box. It comes after rotation and
        // scale so that both turn about the pivot; in the example above the middle ends 15 above
        // the bottom edge.
        placement.matrix[3] = placement.matrix * Vec4((0.5f - pivot) * placement.size, 0, 1);
        Add(placement);
    }
};

std::vector<Placement> LayOut(World& world, bool includeWorldCanvases, bool withFloatingHidden) {
    const Ref<Camera> camera = Camera::Main(world);
    std::vector<const Canvas*> canvases;
    Canvas::ForEach(world, [&](const Canvas& canvas) {
        if (canvas.mode == Canvas::Mode::World && !(includeWorldCanvases && camera)) return;
        const Ref<Object> parent = canvas.Self().Parent();
        // A canvas inside another is reached through its parent, and would be placed twice if it
        // were listed here.
        if (!parent || !parent->GetInParent<Canvas>()) canvases.push_back(&canvas);
    });
    std::ranges::stable_sort(canvases, {}, [&camera](const Canvas* canvas) {
        const bool onScreen = canvas->mode != Canvas::Mode::World;
        // World canvases come first and so lie behind, then lower orders, then the farther ones:
        // distances 10 and 4 sort as -10 and -4. The camera may be null, but is read only for
        // world canvases.
        return std::tuple(onScreen, canvas->order, onScreen ? 0 : -Distance(canvas->Position(), camera->Position()));
    });

    LayoutPass pass;
    pass.withFloatingHidden = withFloatingHidden;
    for (const Canvas* canvas : canvases) pass.AddCanvas(*canvas, world.GetDisplay().size, camera);
    return std::move(pass.placements);
}

}  // namespace flushpoint
