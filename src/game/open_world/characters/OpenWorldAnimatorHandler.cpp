/*
 * Feeds the animator in two ways: death and strikes arrive as events and become triggers, while
 * movement is polled every frame and written as a bool. The parameter names are described with the
 * component, next to the animator they belong to.
 */
#include "game/open_world/characters/OpenWorldAnimatorHandler.h"

#include "game/open_world/characters/OpenWorldAI.h"
#include "game/open_world/characters/OpenWorldFightHandler.h"
#include "game/open_world/characters/OpenWorldMovementHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldAnimatorHandler);

void OpenWorldAnimatorHandler::Describe(Type<OpenWorldAnimatorHandler>& type) {
    type.Field("_ai", &OpenWorldAnimatorHandler::_ai);
    type.Field("_animator", &OpenWorldAnimatorHandler::_animator);
    type.Parameter("_attackTrigger", &OpenWorldAnimatorHandler::_attackTrigger, &OpenWorldAnimatorHandler::_animator);
    type.Parameter("_movementBool", &OpenWorldAnimatorHandler::_movementBool, &OpenWorldAnimatorHandler::_animator);
    type.Parameter("_deathTrigger", &OpenWorldAnimatorHandler::_deathTrigger, &OpenWorldAnimatorHandler::_animator);
    type.Parameter("_randomFloat", &OpenWorldAnimatorHandler::_randomFloat, &OpenWorldAnimatorHandler::_animator);
}

// The fight and movement handlers are fetched from the brain, so only the brain and the animator
// have to be linked. An override must call this version, or death and strikes never reach the
// animator.
void OpenWorldAnimatorHandler::WhenStarted() {
    Listen(_ai->OnDeath, &OpenWorldAnimatorHandler::DeathHandler);
    _fightHandler = _ai->GetFightHandler();
    _movementHandler = _ai->GetMovementHandler();
    Listen(_fightHandler->OnAttack, &OpenWorldAnimatorHandler::AttackHandler);
}

void OpenWorldAnimatorHandler::EachFrame() {
    // Written every frame, so a fresh value is in place whenever a trigger fires.
    _animator->SetFloat(_randomFloat, GetWorld().GetCosmeticRandom().Value());
    _animator->SetBool(_movementBool, _movementHandler->IsMoving());
}

void OpenWorldAnimatorHandler::DeathHandler() { _animator->SetTrigger(_deathTrigger); }

void OpenWorldAnimatorHandler::AttackHandler() { _animator->SetTrigger(_attackTrigger); }

}  // namespace flushpoint
