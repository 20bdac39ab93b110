/*
 * Adds a grab to the ordinary enemy's strikes. Attack counts finished strikes and, when there are
 * enough, starts AttackClaw as a routine of its own. That routine waits for CheckAttackClaw to
 * decide the catch, then either fails into a cooldown or runs HoldPlayer and ReturnPlayer in turn.
 * LetGo undoes the grab, both at the end of the return and when the component is disabled in the
 * middle of it.
 */
#include "game/level/enemies/claw/EnemyClawerCombatHandler.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/input/InputHandler.h"
#include "game/level/input/TempInputCanvas.h"

namespace flushpoint {

REGISTER_COMPONENT(EnemyClawerCombatHandler);

void EnemyClawerCombatHandler::Describe(Type<EnemyClawerCombatHandler>& type) {
    type.Inherit<EnemyCombatHandler>();
    type.Field("_inputCanvasPrefab", &EnemyClawerCombatHandler::_inputCanvasPrefab);
    type.Field("_playerOffset", &EnemyClawerCombatHandler::_playerOffset);
    type.Field("_playerPosition", &EnemyClawerCombatHandler::_playerPosition);
    type.Field("_playerClawMoveSpeed", &EnemyClawerCombatHandler::_playerClawMoveSpeed);
    type.Field("_playerReturnSpeed", &EnemyClawerCombatHandler::_playerReturnSpeed);
    type.Field("_attacksToClaw", &EnemyClawerCombatHandler::_attacksToClaw);
    type.Field("_agent", &EnemyClawerCombatHandler::_agent);
    type.Field("_cooldown", &EnemyClawerCombatHandler::_cooldown).Above(0);
    type.Field("_persentDamagePerSecondScale", &EnemyClawerCombatHandler::_persentDamagePerSecondScale);
}

Routine EnemyClawerCombatHandler::Attack(CancellationToken token) {
    if (_clawAttack.IsRunning() || _onCooldown) co_return;
    // With _attacksToClaw at 3, three strikes bring the count to 3, and the fourth call swings the
    // claw instead and starts again from 0.
    if (_attackCount >= _attacksToClaw) {
        _attackCount = 0;
        if (!_playerDead) _clawAttack = AttackClaw();
        co_return;
    }
    co_await EnemyCombatHandler::Attack(token);
    // A strike cancelled on the way does not count towards the claw.
    if (!token.IsCancelled()) ++_attackCount;
}

void EnemyClawerCombatHandler::CheckAttackClaw() {
    // Blocking is read at this instant alone, so raising or dropping the guard later in the swing
    // changes nothing.
    _attackSucceed = !_player->GetCombatHandler().IsDefending();
    _swingReached = true;
    OnAttackClawInitiated.Raise();
}

Routine EnemyClawerCombatHandler::AttackClaw() {
    // The agent is off and this rotation is put back each frame, so the enemy cannot turn after
    // the hero during the swing or the hold.
    const Quat facing = Rotation();
    _agent->SetEnabled(false);
    // Cleared before the event is raised, so that a swing reached while its listeners run is not
    // lost.
    _swingReached = false;
    OnAttackStart.Raise();
    while (!_swingReached) {
        co_await NextFrame();
        Self().SetRotation(facing);
    }

    // Two claws pulling at one hero would each wait for ever for it to be back in its place.
    if (!_attackSucceed || _playerDead || !_player->CanBeClawed() || _player->GetClawed()) {
        OnAttackFailed.Raise();
        // Only a failed swing has a cooldown. Attack returns early while it lasts, so ordinary
        // strikes pause as well.
        Cooldown();
    } else {
        const Vec3 grabbedAt = _player->Position();
        co_await HoldPlayer(facing);
        co_await ReturnPlayer(grabbedAt, facing);
    }
    _agent->SetEnabled(true);
}

Routine EnemyClawerCombatHandler::HoldPlayer(Quat facing) {
    _hasPlayer = true;
    _escaped = false;
    _player->GetHealthHandler().OnDeath.AttachOnce(this, [this] { _playerDead = true; });
    _player->SetClawed(true);
    OnAttackSucceed.Raise();
    _player->GetInputHandler().MainUIActive(false);
    _canvas = Instantiate(_inputCanvasPrefab);
    _canvas->OnSucceed.Attach(this, [this] { _escaped = true; });

    int damage = _damage;
    PeriodicTimer squeeze;
    while (!_escaped) {
        co_await NextFrame();
        if (_playerDead || _healthHandler->IsDead()) RemoveCanvas();
        // The enemy's own death ends the hold at once, while a dead hero is held until the next
        // squeeze falls due.
        if (_healthHandler->IsDead()) break;
        Self().SetRotation(facing);
        MovePlayerToward(_playerPosition->Position() + _playerOffset, _playerClawMoveSpeed * Time::kPhysicsStep);
        if (!squeeze.Tick(DeltaTime(), _attackDelay)) continue;
        if (_playerDead) break;
        // The growth comes before the hit, so the first squeeze is already raised. With _damage 10
        // and a scale of 0.5 the hits are 15, 22 and 33, fractions being dropped. The saturating
        // sum keeps a long hold from overflowing.
        damage = SaturatingAdd(damage, Truncate(_persentDamagePerSecondScale * static_cast<float>(damage)));
        _player->HandleDamage(damage, *this);
    }
}

Routine EnemyClawerCombatHandler::ReturnPlayer(Vec3 position, Quat facing) {
    // The hero stops counting as clawed before the way back, but _hasPlayer stays set until LetGo,
    // so being disabled midway still restores the main input UI.
    _player->SetClawed(false);
    OnAttackEnded.Raise();
    while (!IsAt(_player->Position(), position)) {
        co_await NextFrame();
        Self().SetRotation(facing);
        MovePlayerToward(position, _playerReturnSpeed);
        // A hero who has set off walking again will never be back on the spot.
        if (!_player->Self().Get<NavMeshAgent>()->IsStopped()) break;
    }
    LetGo();
}

void EnemyClawerCombatHandler::MovePlayerToward(Vec3 goal, float step) {
    _player->Self().SetPosition(MoveToward(_player->Position(), goal, step));
}

void EnemyClawerCombatHandler::LetGo() {
    _hasPlayer = false;
    // Done before the check on the hero, so the canvas goes even when the hero is already gone.
    RemoveCanvas();
    if (!_player || _player->IsGoing()) return;
    _player->SetClawed(false);
    _player->GetInputHandler().MainUIActive(true);
}

void EnemyClawerCombatHandler::RemoveCanvas() {
    if (_canvas) _canvas->Self().Destroy();
}

Routine EnemyClawerCombatHandler::Cooldown() {
    _onCooldown = true;
    co_await Delay(_cooldown);
    _onCooldown = false;
}

void EnemyClawerCombatHandler::DeathHandler() {
    EnemyCombatHandler::DeathHandler();
    // A death during the claw finds the agent switched off by AttackClaw, so it is turned on again
    // here.
    _agent->SetEnabled(true);
}

void EnemyClawerCombatHandler::WhenDisabled() {
    // The routine must stop before the hero is released, or it would go on moving the hero.
    _clawAttack.Stop();
    if (_hasPlayer) LetGo();
}

}  // namespace flushpoint
