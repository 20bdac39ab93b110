/*
 * Registers the component and exposes TriggerAttack by name, which raises the attack event.
 */
#include "game/level/hero/AttackAnimatorHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(AttackAnimatorHandler);

void AttackAnimatorHandler::Describe(Type<AttackAnimatorHandler>& type) {
    type.Method("TriggerAttack", &AttackAnimatorHandler::TriggerAttack);
}

}  // namespace flushpoint
