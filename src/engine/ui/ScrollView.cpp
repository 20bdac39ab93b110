#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace flushpoint {

/// A window onto a taller child, which hangs from its top and is moved by the wheel or by dragging.
class ScrollView : public Control {
public:
    static void Describe(Type<ScrollView>& type) {
        type.Inherit<Control>();
        type.Field("content", &ScrollView::_content);
    }

private:
    static constexpr float kUnitsPerNotch = 70;

    bool TakesDrags() const override { return true; }
    bool ClipsChildren() const override { return true; }
    void WhenDragged(const PointerEvent& event) override { Scroll(event.localDelta.y); }

    bool WhenScrolled(float notches) override {
        Scroll(-notches * kUnitsPerNotch);
        return true;
    }

    void WhenLaidOut(Vec2 size) override {
        _height = size.y;
        if (_content) Scroll(0);
    }

    void Scroll(float distance) {
        Vec3 position = _content->Self().LocalPosition();
        position.y = std::clamp(position.y + distance, 0.0f, std::max(0.0f, _content->size.y - _height));
        _content->Self().SetLocalPosition(position);
    }

    Ref<Rect> _content;
    float _height = 0;
};

REGISTER_COMPONENT(ScrollView);

}  // namespace flushpoint
