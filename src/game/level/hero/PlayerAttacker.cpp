/*
 * Times attacks: StartAttackDelay raises the attacking flag, and EachFrame drops it once
 * _attackDelay seconds have gone by.
 */
#include "game/level/hero/PlayerAttacker.h"

#include "game/services/sound/SoundService.h"

namespace flushpoint {

void PlayerAttacker::Describe(Type<PlayerAttacker>& type) {
    type.Field("_visualsLoader", &PlayerAttacker::_visualsLoader);
    type.Field("_rotationToEnemySpeed", &PlayerAttacker::_rotationToEnemySpeed);
    type.Field("_soundKick1", &PlayerAttacker::_soundKick1);
    type.Field("_soundKick2", &PlayerAttacker::_soundKick2);
    type.Method("StartAttackDelay", &PlayerAttacker::StartAttackDelay);
}

void PlayerAttacker::StartAttackDelay() {
    _attacking = _attackDelayTimerActive = true;
    _attackDelayTime = 0;
}

void PlayerAttacker::EachFrame() {
    // With no timer running the flag is left alone, so a subclass can hold it up by other means.
    if (!_attackDelayTimerActive) return;
    _attackDelayTime += DeltaTime();
    // With a delay of 0.5 and frames of 0.25 s, the second frame ends the attack.
    _attacking = _attackDelayTimerActive = _attackDelayTime < _attackDelay;
}

void PlayerAttacker::PlayAttackSound() { SoundService::PlayAny({_soundKick1, _soundKick2}); }

}  // namespace flushpoint
