#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class CarGunShootHandler;
class LineRenderer;
class ParticleSystem;

/// Draws the beam: it grows toward what it hits and shrinks back into the muzzle when it loses it.
class CarGunLaserHandler : public Component {
public:
    static void Describe(Type<CarGunLaserHandler>& type);

    void SetActiveLaser(bool active) { _active = active; }
    void TurnParticles(bool on);

private:
    void WhenStarted() override;
    void EachFrame() override;

    std::vector<Ref<ParticleSystem>> _particles;
    Ref<CarGunShootHandler> _shootHandler;
    Ref<LineRenderer> _laser;
    float _laserMovingSpeed = 0;
    Ref<Object> _laserLead;
    Ref<Object> _hit;
    bool _active = false;
};

}  // namespace flushpoint
