#pragma once

#include "game/level/bosses/skull/SkullDefaultGamePoisonArea.h"

namespace flushpoint {

/// Arcs onto a spot and leaves a pool there.
class SkullDefaultGamePoisonBall : public Component {
public:
    static void Describe(Type<SkullDefaultGamePoisonBall>& type);

    /// The ball lasts as long as its pool will; one that goes before it has landed leaves none.
    Routine Initialize(int damage, float lifeTime, Ref<HealthHandler> player, Vec3 savedPosition);

private:
    void SpawnPoisonArea(int damage, float lifeTime, Ref<HealthHandler> player, Vec3 position);

    Prefab<SkullDefaultGamePoisonArea> _poisonArea;
};

}  // namespace flushpoint
