/*
 * Raises a bool on an animator, waits, and lowers it again, all in one routine that content starts
 * through Trigger.
 */
#include "engine/animation/Animator.h"

namespace flushpoint {

/// Holds an animator's bool up for a while.
class AnimatorBoolTriggerFunction : public Component {
public:
    static void Describe(Type<AnimatorBoolTriggerFunction>& type) {
        type.Field("_animator", &AnimatorBoolTriggerFunction::_animator);
        type.Field("_resetDelay", &AnimatorBoolTriggerFunction::_resetDelay);
        type.Parameter("_key", &AnimatorBoolTriggerFunction::_key, &AnimatorBoolTriggerFunction::_animator);
        type.Method("Trigger", &AnimatorBoolTriggerFunction::Trigger);
    }

private:
    Routine Trigger() {
        _animator->SetBool(_key, true);
        co_await Delay(_resetDelay);
        // The animator may have been destroyed during the delay, so it is checked again before
        // use.
        if (_animator) _animator->SetBool(_key, false);
    }

    // Must be set when Trigger starts, for the first use has no check.
    Ref<Animator> _animator;
    float _resetDelay = 0;
    std::string _key;
};

REGISTER_COMPONENT(AnimatorBoolTriggerFunction);

}  // namespace flushpoint
