#pragma once

#include "game/level/bosses/scientist/ScientistLaserAttack.h"

namespace flushpoint {

/// A beam that starts beside the hero, chases it, and hurts in every frame of contact.
class ScientistsYellowLaserAttackHandler : public ScientistLaserAttack {
public:
    static void Describe(Type<ScientistsYellowLaserAttackHandler>& type);

    void StartLaserAttack();

private:
    Routine LaserStrike(CancellationToken token);

    float _laserMovingSpeed = 0;
    /// Along both x and z, and always the same.
    float _laserAttackStartRandomOffset = 0;
    Vec3 _savedLaserPosition{0};
    SoundName _laserSound = "laser1";
};

}  // namespace flushpoint
