/*
 * Runs one melee as a state: Enter subscribes to the fight button and both deaths, Update steers
 * and defends each frame, and Exit drops the combat flags. The enemy's death does not leave the
 * state at once but starts a pause that Update counts before walking resumes. The hero's death
 * changes state immediately.
 */
#include "game/level/hero/states/PlayerCombatState.h"

#include "game/common/Motion.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/states/PlayerMovementState.h"
#include "game/level/input/InputHandler.h"

namespace flushpoint {

// The health handle is taken while the enemy is known to exist, so later checks need not go
// through _enemy, which may be empty by then.
PlayerCombatState::PlayerCombatState(PlayerStateMachine& machine, EnemyCombatHandler& enemy)
    : PlayerState(machine), _enemy(enemy), _enemyHealth(enemy.GetHealthHandler()) {
    Log::Debug("PlayerCombatState");
}

void PlayerCombatState::Enter() {
    _player->GetCombatHandler().SetInCombatState(true);
    _player->GetCombatHandler().SetCurrentEnemy(_enemy);
    _enemyHealth->OnDeath.Attach(Shared(this), &PlayerCombatState::EnemyDeadHandler);
    _player->GetInputHandler().OnFightButtonPressed.Attach(Shared(this), &PlayerCombatState::FightButtonHandler);
    _player->GetHealthHandler().OnDeath.Attach(Shared(this), &PlayerCombatState::DeathHandler);
}

void PlayerCombatState::Update() {
    PlayerCombatHandler& combat = _player->GetCombatHandler();
    combat.Defend(_player->GetInputHandler().IsDefendButtonDown());
    // With an attack delay of 0.5 and frames of 0.2, three updates bring the time to 0.6 and the
    // fourth changes state.
    if (_delayActive && _delayTime < combat.GetAttackDelay()) {
        _delayTime += _player->DeltaTime();
    } else if (std::exchange(_delayActive, false)) {
        ChangeTo<PlayerMovementState>();
    }

    // An ability may have carried the enemy off altogether.
    if (_enemy)
        BlendToward(_player->Self(), _enemy->Position(), combat.GetRotationToEnemySpeed() * _player->DeltaTime());
    // Polling catches a death whose event never reached this state, such as an enemy removed
    // outright or dead before Enter attached. _enemyDead stops the handler from running again and
    // restarting the pause.
    if (!_enemyDead && (!_enemyHealth || _enemyHealth->IsDead())) EnemyDeadHandler();
}

void PlayerCombatState::Exit() {
    _player->GetCombatHandler().SetInCombatState(false);
    _player->GetCombatHandler().Defend(false);
}

void PlayerCombatState::FightButtonHandler() { _player->GetCombatHandler().Attack(_enemy); }

void PlayerCombatState::EnemyDeadHandler() {
    _enemyDead = true;
    _player->GetCombatHandler().SetCurrentEnemy(nullptr);
    StopFighting();
    _delayActive = true;
}

void PlayerCombatState::DeathHandler() {
    ChangeTo<PlayerDeathState>();
    _player->GetHealthHandler().OnDeath.DetachAll(this);
    StopFighting();
}

// The health handle can be empty here, because EnemyDeadHandler also runs when the enemy has
// vanished.
void PlayerCombatState::StopFighting() {
    if (_enemyHealth) _enemyHealth->OnDeath.DetachAll(this);
    _player->GetInputHandler().OnFightButtonPressed.DetachAll(this);
}

}  // namespace flushpoint
