/*
 * Gives a laser attack its common parts: finding the hero, aiming, testing for a hit and ending.
 * An attack that has run its course goes through `Finish`, which lets `ScientistAttackHandler`
 * draw again, while death cancels the token and hands nothing back.
 */
#include "game/level/bosses/scientist/ScientistLaserAttack.h"

#include "game/level/bosses/Beams.h"

namespace flushpoint {

void ScientistLaserAttack::Describe(Type<ScientistLaserAttack>& type) {
    type.Field("_attackHandler", &ScientistLaserAttack::_attackHandler);
    type.Field("_combatHandler", &ScientistLaserAttack::_combatHandler);
    type.Field("_laserStrikeTime", &ScientistLaserAttack::_laserStrikeTime);
    type.Field("_mapMask", &ScientistLaserAttack::_mapMask);
    type.Field("_playerMask", &ScientistLaserAttack::_playerMask);
    type.Field("_laser", &ScientistLaserAttack::_laser);
    type.Field("_laserLandOffset", &ScientistLaserAttack::_laserLandOffset);
}

void ScientistLaserAttack::WhenStarted() {
    _player = _combatHandler->GetPlayer();
    _combatHandler->OnDeath.Attach(this, &ScientistLaserAttack::DeathHandler);
    _laser->TurnLaser(false);
}

void ScientistLaserAttack::DeathHandler() {
    _cancellationTokenSource.Cancel();
    // The beam is put out here as well, since this path doesn't go through `Finish`.
    _laser->TurnLaser(false);
}

Vec3 ScientistLaserAttack::AimAtPlayer() const {
    return BeamEnd(GetPhysics(), _laser->Position(), _player->Position(), _mapMask);
}

bool ScientistLaserAttack::HitsPlayer(Vec3 floorPoint) const {
    // The caller passes the beam's end, so the test follows the line it chose and not the hero's
    // present position.
    return CastBeam(GetPhysics(), _laser->Position(), floorPoint, _playerMask).has_value();
}

void ScientistLaserAttack::Finish() {
    _laser->TurnLaser(false);
    _attackHandler->SetReady();
}

}  // namespace flushpoint
