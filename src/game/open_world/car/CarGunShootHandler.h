#pragma once

#include "engine/content/Type.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

class AudioHandle;
class CarGunLaserHandler;

/// The turret's beam: it runs along the aim until the first obstacle and hurts the first live enemy on it, one tick
/// a period, with a humming loop while it bites.
class CarGunShootHandler : public Component {
public:
    static void Describe(Type<CarGunShootHandler>& type);

    Vec3 GetHitPosition() const { return _hitPosition; }
    bool IsEnemyHitted() const { return _enemyHitted; }

private:
    void EachFrame() override;
    void DrawGizmos(Gizmos& gizmos) const override;
    void HandleSound();

    Ref<CarGunLaserHandler> _laser;
    LayerMask _enemyLayerMask;
    LayerMask _obstacleLayerMask;
    Ref<Object> _castStart;
    float _castDistance = 0;
    float _damageDelay = 0;
    int _damage = 0;
    Vec3 _hitPosition{0};
    bool _enemyHitted = false;
    SteadyTimer _damageTimer;
    Ref<AudioHandle> _loopSoundSource;
    SoundName _loopSound{"laser_loop"};
};

}  // namespace flushpoint
