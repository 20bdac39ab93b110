/*
 * Starts the beam at an offset from the hero and then drags it after the hero at a limited speed
 * until the strike time is up.
 */
#include "game/level/bosses/scientist/ScientistsYellowLaserAttackHandler.h"

#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(ScientistsYellowLaserAttackHandler);

void ScientistsYellowLaserAttackHandler::Describe(Type<ScientistsYellowLaserAttackHandler>& type) {
    type.Inherit<ScientistLaserAttack>();
    type.Field("_laserMovingSpeed", &ScientistsYellowLaserAttackHandler::_laserMovingSpeed);
    type.Field("_laserAttackStartRandomOffset", &ScientistsYellowLaserAttackHandler::_laserAttackStartRandomOffset);
    type.Field("_laserSound", &ScientistsYellowLaserAttackHandler::_laserSound);
}

void ScientistsYellowLaserAttackHandler::StartLaserAttack() {
    LaserStrike(_cancellationTokenSource.Token());
    SoundService::PlaySound(_laserSound);
}

Routine ScientistsYellowLaserAttackHandler::LaserStrike(CancellationToken token) {
    // With an offset of 3, a hero at (5, 0, 2) gets the beam at (8, 0, 5).
    _savedLaserPosition = _player->Position() + Vec3(1, 0, 1) * _laserAttackStartRandomOffset;
    // Or the first frame would show the beam where the last attack left it.
    PointAt(_savedLaserPosition);
    _laser->TurnLaser(true);
    for (float time = 0; time < _laserStrikeTime; time += DeltaTime()) {
        // A cancelled strike leaves here without Finish, so it does not let the next attack come.
        if (!co_await NextFrame(token)) co_return;
        // The goal is aimed anew each frame, but the step is capped: a speed of 4 moves the beam
        // 0.08 in a frame of 0.02 seconds.
        _savedLaserPosition = MoveToward(_savedLaserPosition, AimAtPlayer(), _laserMovingSpeed * DeltaTime());
        PointAt(_savedLaserPosition);
        if (HitsPlayer(_savedLaserPosition)) _player->HandleDamage(_combatHandler->GetDamage(), *this);
    }
    Finish();
}

}  // namespace flushpoint
