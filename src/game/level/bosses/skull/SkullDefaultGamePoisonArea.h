#pragma once

#include "game/common/PoisonPool.h"

namespace flushpoint {

/// The pool that the arena skull's spit and balls leave.
class SkullDefaultGamePoisonArea : public PoisonPool {
public:
    static void Describe(Type<SkullDefaultGamePoisonArea>& type);

    void Initialize(int damage, float lifeTime, Ref<HealthHandler> player, Vec3 savedPosition);

private:
    Vec3 _offset{0};
};

}  // namespace flushpoint
