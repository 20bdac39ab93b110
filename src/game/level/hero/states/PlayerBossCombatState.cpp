/*
 * Runs the hero's side of a boss fight. Enter switches on the arena's controls, movement and
 * collider, and Exit switches them off again. In between, each update turns the hero toward its
 * target and attacks whenever the movement handler reports no motion. The fight ends through two
 * death events: the boss's reports a win, and the hero's moves on to the death state.
 */
#include "game/level/hero/states/PlayerBossCombatState.h"

#include "game/common/FightOutcome.h"
#include "game/common/Motion.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "game/level/input/InputHandler.h"

namespace flushpoint {

PlayerBossCombatState::PlayerBossCombatState(PlayerStateMachine& machine, BossCombatHandler& boss)
    : PlayerState(machine), _bossCombatHandler(boss) {}

void PlayerBossCombatState::Enter() {
    _player->GetBossCombatHandler().Defend(false);
    _player->GetInputHandler().SpawnBossFightUI();
    _player->GetBossFightMovementHandler().SetMoving(true);
    _player->GetBossCombatHandler().SetColider(true);
    // Exit does not detach these two listeners; the handlers do it themselves when they run.
    _bossCombatHandler->OnDeath.Attach(Shared(this), &PlayerBossCombatState::BossDeadHandler);
    _player->GetHealthHandler().OnDeath.Attach(Shared(this), &PlayerBossCombatState::DeathHandler);
}

void PlayerBossCombatState::Update() {
    Turn();
    // Called on every update at rest; Attack itself turns down calls made during a running attack
    // or out of reach.
    if (!_player->GetBossFightMovementHandler().IsMoving()) _player->GetBossCombatHandler().Attack(*_bossCombatHandler);
}

void PlayerBossCombatState::Exit() {
    _player->GetInputHandler().UnspawnBosFightUI();
    _player->GetBossCombatHandler().SetColider(false);
    _player->GetBossFightMovementHandler().SetMoving(false);
}

// Only the model turns to a summon: the joystick and the camera go by the root, which keeps facing the boss.
void PlayerBossCombatState::Turn() {
    const PlayerBossCombatHandler& combat = _player->GetBossCombatHandler();
    // The share of the turn made this frame: a speed of 5 and a frame of 0.02 s give 0.1.
    const float share = combat.GetRotationToEnemySpeed() * _player->DeltaTime();
    Object& modelHolder = _player->Self().Child(0);
    if (const Ref<EnemyCombatHandler> summon = combat.GetEnemy())
        return BlendToward(modelHolder, summon->Position(), share);
    // Clears what a summon left in the model's rotation, so that the model faces the way the root
    // does.
    modelHolder.SetLocalRotation(kNoRotation);
    BlendToward(_player->Self(), _bossCombatHandler->Position(), share);
}

void PlayerBossCombatState::BossDeadHandler() {
    _bossCombatHandler->OnDeath.DetachAll(this);
    // What a win brings, the win state first, is the arena's ending.
    FightOutcome::Of(*_player).Decide(FightOutcome::Verdict::Won);
}

void PlayerBossCombatState::DeathHandler() {
    ChangeTo<PlayerDeathState>();
    // This and the next line still use the state's members after the switch, so the state has to
    // outlive ChangeTo.
    _player->GetHealthHandler().OnDeath.DetachAll(this);
    // The boss may already be gone when the hero dies, hence the check.
    if (_bossCombatHandler) _bossCombatHandler->OnDeath.DetachAll(this);
}

}  // namespace flushpoint
