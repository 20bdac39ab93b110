/*
 * Turns a drag or the held keys into one direction and moves the handle to show it. A press on the
 * stick overrides the keys.
 */
#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"

namespace flushpoint {

REGISTER_COMPONENT(Joystick);

void Joystick::Describe(Type<Joystick>& type) {
    type.Inherit<Control>();
    type.Field("handle", &Joystick::_handle);
    type.Field("reach", &Joystick::_reach);
}

void Joystick::EachFrame() {
    if (IsPressed()) return;
    const Input& input = GetWorld().GetInput();
    const auto held = [&input](const char* letter, const char* arrow) {
        return input.IsKeyHeld(letter) || input.IsKeyHeld(arrow) ? 1.0f : 0.0f;
    };
    const Vec2 keys(held("D", "Right") - held("A", "Left"), held("W", "Up") - held("S", "Down"));
    // Keys count only while a finger could reach the stick, so a covered one returns to zero.
    Tilt(keys != Vec2(0) && GetWorld().GetInterface().ReachablePoint(*this) ? keys : Vec2(0));
}

void Joystick::Tilt(Vec2 direction) {
    // The divisor is at least 1: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays as it is.
    _direction = direction / std::max(1.0f, glm::length(direction));
    if (_handle) _handle->SetLocalPosition(Vec3(_direction * _reach, 0));
}

}  // namespace flushpoint
