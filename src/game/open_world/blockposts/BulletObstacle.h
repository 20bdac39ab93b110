#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class HealthHandler;

/// Something on the road that the turret or the saw can break: a barricade, a crate, a wreck. It grows tougher with
/// the player level, and leaves debris when it goes.
class BulletObstacle : public Component {
public:
    static void Describe(Type<BulletObstacle>& type);

    Event<> OnDamage;
    Event<> OnDeath;

private:
    void WhenStarted() override;
    void DeathHandler();

    Ref<HealthHandler> _health;
    Prefab<> _destroyParticle;
    Ref<Object> _parent;
    bool _destroyParent = false;
    float _healthPercentScale = 0;
};

}  // namespace flushpoint
