#pragma once

#include "engine/content/Type.h"
#include "engine/math/Curve.h"

namespace flushpoint {

// Tweens are routines of their owner, in game time: await one after another for a sequence.
// Each ends early if its object goes.

Routine TweenPosition(Component& owner, Ref<Object> object, Vec3 goal, float seconds, Ease ease = Ease::OutQuad);
/// Turns the world rotation the short way.
Routine TweenRotation(Component& owner, Ref<Object> object, Quat goal, float seconds, Ease ease = Ease::OutQuad);

}  // namespace flushpoint
