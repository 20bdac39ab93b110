/*
 * Splits closing into two calls from content: SetOut only starts the exit clip, and the object
 * stays until Destroy is called.
 */
#include "game/common/CanvasHider.h"

#include "engine/animation/Animator.h"

namespace flushpoint {

REGISTER_COMPONENT(CanvasHider);

void CanvasHider::Describe(Type<CanvasHider>& type) {
    type.Field("_animator", &CanvasHider::_animator);
    type.Parameter("_outKey", &CanvasHider::_outKey, &CanvasHider::_animator);
    type.Method("SetOut", &CanvasHider::SetOut);
    type.Method("Destroy", &CanvasHider::Destroy);
}

void CanvasHider::SetOut() { _animator->SetTrigger(_outKey); }

}  // namespace flushpoint
