/*
 * Replaces the ordinary strike with an animator trigger. No damage is dealt here, since that
 * happens when Cut is called.
 */
#include "game/level/enemies/saw/GrobbelTrashCombatHandler.h"

#include "engine/animation/Animator.h"

namespace flushpoint {

REGISTER_COMPONENT(GrobbelTrashCombatHandler);

void GrobbelTrashCombatHandler::Describe(Type<GrobbelTrashCombatHandler>& type) {
    type.Inherit<EnemyCombatHandler>();
    type.Field("_animator", &GrobbelTrashCombatHandler::_animator);
    type.Parameter("_attackAnimatorTrigger", &GrobbelTrashCombatHandler::_attackAnimatorTrigger,
                   &GrobbelTrashCombatHandler::_animator);
}

Routine GrobbelTrashCombatHandler::Attack(CancellationToken token) {
    OnAttack.Raise();
    // Checked after the event, because a listener may have cancelled the attack. A cancelled
    // strike sets no trigger.
    if (token.IsCancelled()) co_return;
    if (!_healthHandler->IsDead()) _animator->SetTrigger(_attackAnimatorTrigger);
    BeginLoop();
}

}  // namespace flushpoint
