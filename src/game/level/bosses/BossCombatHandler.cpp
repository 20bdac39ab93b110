/*
 * Drives a boss through its fight. Reaching the target announces the start, `StartFight` switches
 * the attack flag on, and from then on each frame runs the attack step. Gliding to the arena's
 * middle is separate and depends only on its own flag.
 */
#include "game/level/bosses/BossCombatHandler.h"

#include "game/level/bosses/BossMapMiddlePoint.h"
#include "game/level/bosses/BossTimerHandler.h"
#include "game/level/hero/PlayerBossCombatHandler.h"

namespace flushpoint {

void BossCombatHandler::Describe(Type<BossCombatHandler>& type) {
    type.Inherit<Opponent>();
    type.Field("_moveToFreezePointSpeed", &BossCombatHandler::_moveToFreezePointSpeed);
    type.Field("_freezeOnPoint", &BossCombatHandler::_freezeOnPoint);
    type.Field("_timer", &BossCombatHandler::_timer).Optional();
    type.Field("Damageable", &BossCombatHandler::Damageable);
}

void BossCombatHandler::WhenCreated() {
    Opponent::WhenCreated();
    _freezePoint = GetWorld().Find<BossMapMiddlePoint>();
}

void BossCombatHandler::EachFrame() {
    if (_freezeOnPoint) MoveToFreezePoint();
    if (_attack) HandleAttack();
}

void BossCombatHandler::HandleAttack() {
    if (_attackCooldownTime.Tick(DeltaTime(), _attackDelay)) Attack(AttackToken());
}

void BossCombatHandler::OnTargetReachedHandler() {
    Opponent::OnTargetReachedHandler();
    OnFightStarted.Raise();
}

void BossCombatHandler::StartFight() {
    // Set before the hero is told, so whatever that call sets off already finds the attack on.
    _attack = true;
    _player->GetBossCombatHandler().StartBossFight(*this);
}

void BossCombatHandler::DeathHandler() {
    Opponent::DeathHandler();
    OnDeath.Raise();
}

void BossCombatHandler::MoveToFreezePoint() {
    if (!_freezePoint || IsAt(Position(), _freezePoint->Position())) return;
    const Vec3 level(_freezePoint->Position().x, Position().y, _freezePoint->Position().z);
    // The marker itself is brought to the boss's height. With the boss at height 1 and the marker
    // at 0, the glide stays level at 1, and the arrival test above can then succeed because both
    // heights agree.
    _freezePoint->Self().SetPosition(level);
    Self().SetPosition(MoveToward(Position(), level, _moveToFreezePointSpeed * DeltaTime()));
}

}  // namespace flushpoint
