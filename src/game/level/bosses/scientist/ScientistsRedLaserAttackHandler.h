#pragma once

#include "game/level/bosses/scientist/ScientistLaserAttack.h"

namespace flushpoint {

/// Marks the hero's spot several times over, and fires a deadly beam at each mark once it has gone.
class ScientistsRedLaserAttackHandler : public ScientistLaserAttack {
public:
    static void Describe(Type<ScientistsRedLaserAttackHandler>& type);

    void StartLaserAttack() { LaserStrike(_cancellationTokenSource.Token()); }

private:
    Routine LaserStrike(CancellationToken token);
    Routine SendAttack(CancellationToken token);

    int _laserAttacksCount = 0;
    float _delayBetweenAttacks = 0;
    /// It has to remove itself: that is when the beam comes.
    Prefab<> _laserSightPrefab;
    SoundName _laserSound = "laser2";
};

}  // namespace flushpoint
