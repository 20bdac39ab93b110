/*
 * Ties a character's health to its state machine and carries out death and revival. The start
 * subscribes to the health's death event and builds the machine; after that the states read the
 * dead flag and the target kept here.
 */
#include "game/open_world/characters/OpenWorldAI.h"

#include "game/open_world/characters/OpenWorldFightHandler.h"
#include "game/open_world/characters/OpenWorldMovementHandler.h"
#include "game/open_world/characters/OpenWorldStates.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldAI);

void OpenWorldAI::Describe(Type<OpenWorldAI>& type) {
    type.Field("_fightHandler", &OpenWorldAI::_fightHandler);
    type.Field("_movementHandler", &OpenWorldAI::_movementHandler);
    type.Field("_healthHandler", &OpenWorldAI::_healthHandler);
    type.Field("_targetType", &OpenWorldAI::_targetType);
}

void OpenWorldAI::WhenStarted() {
    Listen(_healthHandler->OnDeath, &OpenWorldAI::DeathHandler);
    IntializeStateMachine();
}

void OpenWorldAI::IntializeStateMachine() {
    _stateMachine = std::make_unique<OpenWorldAIStateMachine>(*this);
    _stateMachine->Initialize(std::make_shared<OpenWorldMoveState>(*this));
}

void OpenWorldAI::HandleDamage(int damage, DamageSource source) { _healthHandler->ApplyDamage(damage, source); }

void OpenWorldAI::DeathHandler() {
    OnDeath.Raise();
    _movementHandler->Stop();
    _isDead = true;
    _fightHandler->SetAttacking(false);
}

void OpenWorldAI::Revive() {
    // The flag and the health are restored before OnRevive is raised, so listeners that pick a new
    // state already find the character alive.
    _isDead = false;
    _healthHandler->Revive();
    _fightHandler->SetAttacking(false);
    OnRevive.Raise();
}

}  // namespace flushpoint
