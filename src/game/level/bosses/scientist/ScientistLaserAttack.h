#pragma once

#include "game/level/bosses/scientist/LaserHandler.h"
#include "game/level/bosses/scientist/ScientistAttackHandler.h"

namespace flushpoint {

/// What the scientist's two lasers share: aiming past the hero, the contact test, and going out when the boss dies.
class ScientistLaserAttack : public Component {
public:
    static void Describe(Type<ScientistLaserAttack>& type);

protected:
    /// Where the line from the laser through the hero meets the map.
    Vec3 AimAtPlayer() const;
    bool HitsPlayer(Vec3 floorPoint) const;
    void PointAt(Vec3 floorPoint) { _laser->SetLaserPoint(floorPoint + _laserLandOffset); }
    /// Puts the beam out and lets the next attack come.
    void Finish();

    Ref<BossCombatHandler> _combatHandler;
    float _laserStrikeTime = 0;
    Ref<LaserHandler> _laser;
    Ref<PlayerBehaviour> _player;
    CancellationSource _cancellationTokenSource;

private:
    void WhenStarted() override;
    void DeathHandler();

    Ref<ScientistAttackHandler> _attackHandler;
    LayerMask _mapMask;
    LayerMask _playerMask;
    Vec3 _laserLandOffset{0};
};

}  // namespace flushpoint
