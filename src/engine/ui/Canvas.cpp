/*
 * Registers the interface's layout components and names the fields that content can set on them.
 * Most of it is plain description; the one real conversion is Read, which turns an anchor's name
 * into a point or span of the parent.
 */
#include "engine/ui/Canvas.h"

namespace flushpoint {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Rect);
REGISTER_COMPONENT(ListLayout);

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode);
    type.Field("order", &Canvas::order);
    type.Field("billboard", &Canvas::billboard);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("opacity", &CanvasGroup::opacity);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocks", &CanvasGroup::blocks);
    type.Method("SetShown", &CanvasGroup::SetShown);
}

void CanvasGroup::SetShown(bool shown) {
    // Overwrites all three fields, so a partial opacity or a separate choice for blocking is lost.
    opacity = shown ? 1 : 0;
    interactable = blocks = shown;
}

void Rect::Describe(Type<Rect>& type) {
    type.Field("anchor", &Rect::anchor);
    type.Field("size", &Rect::size);
    type.Field("pivot", &Rect::pivot);
}

void Read(const Source& source, Rect::Anchor& anchor) {
    // Four by four: left, centre, right or stretched across; by bottom, middle, top or stretched upright.
    constexpr std::array kNames{"bottom-left", "bottom", "bottom-right", "fill-bottom", "left",      "center",
                                "right",       "fill-x", "top-left",     "top",         "top-right", "fill-top",
                                "fill-left",   "fill-y", "fill-right",   "fill"};
    const std::size_t choice = source.Choice(kNames);
    for (int axis = 0; axis < 2; ++axis) {
        // The remainder gives the column and the quotient the row. "top" is 9, so x is 1 / 2 = 0.5
        // and y is 2 / 2 = 1; "fill-bottom" is 3, which spans x from 0 to 1 and leaves y at 0.
        // Reordering the names would change what they mean.
        const std::size_t place = axis == 0 ? choice % 4 : choice / 4;
        anchor.min[axis] = place == 3 ? 0 : static_cast<float>(place) / 2;
        anchor.max[axis] = place == 3 ? 1 : anchor.min[axis];
    }
}

void ListLayout::Describe(Type<ListLayout>& type) {
    type.Field("columns", &ListLayout::columns);
    type.Field("spacing", &ListLayout::spacing);
    type.Field("centered", &ListLayout::centered);
}

}  // namespace flushpoint
