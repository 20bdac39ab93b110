#pragma once

#include "game/common/HealthHandler.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

class BoxCollider;
class ParticleSystem;

/// A patch of ground that hurts one victim at an interval while it stands there, then fades and goes.
class PoisonPool : public Component {
public:
    static void Describe(Type<PoisonPool>& type);

protected:
    void Begin(int damage, float lifeTime, Ref<HealthHandler> victim);

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Poison();
    void Fade();

    Ref<BoxCollider> _boxCast;
    LayerMask _castLayer;
    float _timeBetweenDamage = 0;
    /// How long it lingers, harmless, after its life.
    float _destroyTimeDelay = 0;
    Ref<ParticleSystem> _particle;

    Ref<HealthHandler> _victim;
    int _damage = 0;
    float _lifeTime = 0;
    float _lifeTimer = 0;
    PeriodicTimer _destroyTimer;
    /// Runs only while the victim is inside, so stepping out does not start it afresh.
    PeriodicTimer _damageTimer;
};

}  // namespace flushpoint
