/*
 * Keeps the hero walking until an event ends the walk: an enemy reached, a boss fight started or
 * the hero's death. Enter attaches the three handlers and sets off, Update renews the move, and
 * Exit detaches them. Each handler stops the agent before it asks for the next state.
 */
#include "game/level/hero/states/PlayerMovementState.h"

#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/hero/states/PlayerBossCombatState.h"
#include "game/level/hero/states/PlayerCombatState.h"

namespace flushpoint {

void PlayerMovementState::Enter() {
    _player->GetMovementHandler().OnEnemyReached.Attach(Shared(this), &PlayerMovementState::EnemyReachedHandler);
    _player->GetBossCombatHandler().OnBossFightStarted.Attach(Shared(this),
                                                              &PlayerMovementState::BossFightStartedHandler);
    _player->GetHealthHandler().OnDeath.Attach(Shared(this), &PlayerMovementState::DeathHandler);
    _player->GetMovementHandler().MoveToTarget();
}

void PlayerMovementState::Update() {
    // The move is requested again each frame until the target is reached, not just once on entry.
    if (!_player->GetMovementHandler().IsTargetReached()) _player->GetMovementHandler().MoveToTarget();
}

// Without these detachments a later event could still call this state and force a change after it
// was left.
void PlayerMovementState::Exit() {
    _player->GetMovementHandler().OnEnemyReached.DetachAll(this);
    _player->GetBossCombatHandler().OnBossFightStarted.DetachAll(this);
    _player->GetHealthHandler().OnDeath.DetachAll(this);
}

void PlayerMovementState::EnemyReachedHandler(Object& enemy) {
    _player->GetMovementHandler().StopAgent();
    // The handler is dereferenced unchecked, so whatever is reported as an enemy must carry an
    // EnemyCombatHandler.
    ChangeTo<PlayerCombatState>(*enemy.Get<EnemyCombatHandler>());
}

void PlayerMovementState::BossFightStartedHandler() {
    _player->GetMovementHandler().StopAgent();
    // The boss must already be set when the event is raised.
    ChangeTo<PlayerBossCombatState>(*_player->GetBossCombatHandler().GetBoss());
}

// A hero who dies on the way stops there, whether or not a fight came before.
void PlayerMovementState::DeathHandler() {
    _player->GetMovementHandler().StopAgent();
    ChangeTo<PlayerDeathState>();
}

}  // namespace flushpoint
