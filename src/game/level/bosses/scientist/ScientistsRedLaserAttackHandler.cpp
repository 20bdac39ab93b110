/*
 * Paces a row of strikes in LaserStrike while SendAttack runs each one: mark, wait for the mark to
 * vanish, burn.
 */
#include "game/level/bosses/scientist/ScientistsRedLaserAttackHandler.h"

#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(ScientistsRedLaserAttackHandler);

void ScientistsRedLaserAttackHandler::Describe(Type<ScientistsRedLaserAttackHandler>& type) {
    type.Inherit<ScientistLaserAttack>();
    type.Field("_laserAttacksCount", &ScientistsRedLaserAttackHandler::_laserAttacksCount);
    type.Field("_delayBetweenAttacks", &ScientistsRedLaserAttackHandler::_delayBetweenAttacks).Above(0);
    type.Field("_laserSightPrefab", &ScientistsRedLaserAttackHandler::_laserSightPrefab);
    type.Field("_laserSound", &ScientistsRedLaserAttackHandler::_laserSound);
}

Routine ScientistsRedLaserAttackHandler::LaserStrike(CancellationToken token) {
    for (int strike = 0; strike < _laserAttacksCount; ++strike) {
        if (!co_await Delay(_delayBetweenAttacks, token)) co_return;
        // Not awaited, so the delay alone sets the pace: 3 strikes with a delay of 2 are marked at
        // about 2, 4 and 6 seconds.
        SendAttack(token);
    }
    Finish();
}

Routine ScientistsRedLaserAttackHandler::SendAttack(CancellationToken token) {
    const Vec3 point = AimAtPlayer();
    // The reference turns empty once the sight has removed itself, which ends the loop.
    for (const Ref<Object> sight = Instantiate(_laserSightPrefab, point); sight;) {
        if (!co_await NextFrame(token)) co_return;
    }
    // The beam goes to the marked point, even if the hero has moved on since.
    PointAt(point);
    _laser->TurnLaser(true);
    SoundService::PlaySound(_laserSound);
    for (float time = 0; time < _laserStrikeTime; time += DeltaTime()) {
        if (!co_await NextFrame(token)) co_return;
        if (HitsPlayer(point)) _player->GetHealthHandler().Kill(*this);
    }
    _laser->TurnLaser(false);
}

}  // namespace flushpoint
