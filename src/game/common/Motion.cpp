/*
 * Turns and moves objects a step at a time. Both turning functions aim at the same yaw and differ
 * only in how far they go.
 */
#include "game/common/Motion.h"

namespace flushpoint {

void TurnToward(Object& object, Vec3 point, float maxDegrees) {
    object.SetRotation(RotateToward(object.Rotation(), YawRotation(point - object.Position()), maxDegrees));
}

void BlendToward(Object& object, Vec3 point, float share) {
    object.SetRotation(Lerp(object.Rotation(), YawRotation(point - object.Position()), share));
}

Routine GlideTo(Component& owner, Vec3 goal, float speed, CancellationToken token) {
    while (!IsAt(owner.Position(), goal)) {
        // The wait comes before the step, so a cancelled glide stops without moving again.
        if (!co_await NextFrame(token)) co_return;
        owner.Self().SetPosition(MoveToward(owner.Position(), goal, speed * owner.DeltaTime()));
    }
}

}  // namespace flushpoint
