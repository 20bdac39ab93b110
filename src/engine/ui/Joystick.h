#pragma once

#include "engine/ui/Control.h"

namespace flushpoint {

/// An on-screen stick, which WASD and the arrow keys work too.
class Joystick : public Control {
public:
    static void Describe(Type<Joystick>& type);

    /// At most 1 long, y upward; exactly zero when let go.
    Vec2 Direction() const { return _direction; }

private:
    void EachFrame() override;
    void WhenDisabled() override { Tilt(Vec2(0)); }
    bool TakesDrags() const override { return true; }
    void WhenPressed(const PointerEvent& event) override { Tilt(event.local / _reach); }
    void WhenDragged(const PointerEvent& event) override { Tilt(event.local / _reach); }
    void Tilt(Vec2 direction);

    Ref<Object> _handle;
    /// How far the handle travels.
    float _reach = 60;
    Vec2 _direction{0};
};

}  // namespace flushpoint
