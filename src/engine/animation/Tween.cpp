/*
 * Moves or turns an object to a goal through one shared coroutine that counts the time and a
 * callback that applies the progress.
 */
#include "engine/animation/Tween.h"

namespace flushpoint {

namespace {

Routine Tween(Component& owner, Ref<Object> object, float seconds, Ease ease, std::function<void(float)> show) {
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        // The object may have gone during the wait.
        if (!object) co_return;
        elapsed += owner.DeltaTime();
        if (elapsed < seconds) show(Eased(ease, elapsed / seconds));
    }
    // Ends exactly on the goal; with 0 seconds this happens without a wait.
    show(1);
}

}  // namespace

Routine TweenPosition(Component& owner, Ref<Object> object, Vec3 goal, float seconds, Ease ease) {
    // The start is taken at the call, not at the first frame.
    return Tween(owner, object, seconds, ease, [object, goal, start = object->Position()](float progress) {
        object->SetPosition(progress == 1 ? goal : Lerp(start, goal, progress));
    });
}

Routine TweenRotation(Component& owner, Ref<Object> object, Quat goal, float seconds, Ease ease) {
    return Tween(owner, object, seconds, ease, [object, goal, start = object->Rotation()](float progress) {
        object->SetRotation(progress == 1 ? goal : Slerp(start, goal, progress));
    });
}

}  // namespace flushpoint
