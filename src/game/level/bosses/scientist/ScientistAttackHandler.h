#pragma once

#include "game/level/bosses/BossCombatHandler.h"

namespace flushpoint {

class ScientistShockwaveHandler;
class ScientistsRedLaserAttackHandler;
class ScientistsYellowLaserAttackHandler;

/// Draws the scientist's next attack a pause after the last one has ended.
class ScientistAttackHandler : public Component {
public:
    enum class Attack { RedLaser, YellowLaser, Shockwave };

    static void Describe(Type<ScientistAttackHandler>& type);
    /// The attack for a draw from 0 to 100.
    static Attack AttackFor(int draw);

    void SetReady() { _ready = true; }

private:
    void WhenStarted() override;
    void EachFrame() override;

    float _timeBetweenAttacks = 0;
    Ref<BossCombatHandler> _combatHandler;
    Ref<ScientistsRedLaserAttackHandler> _redLaser;
    Ref<ScientistsYellowLaserAttackHandler> _yellowLaser;
    Ref<ScientistShockwaveHandler> _shockwave;
    bool _active = false;
    bool _ready = true;
    PeriodicTimer _timer;
};

}  // namespace flushpoint
