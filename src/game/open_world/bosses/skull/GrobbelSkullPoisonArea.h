#pragma once

#include "game/common/PoisonPool.h"

namespace flushpoint {

/// The pool the roadside skull spits where the car stood.
class GrobbelSkullPoisonArea : public PoisonPool {
public:
    static void Describe(Type<GrobbelSkullPoisonArea>& type) { type.Inherit<PoisonPool>(); }

    void Initialize(int damage, float lifeTime, Ref<HealthHandler> car) { Begin(damage, lifeTime, car); }
};

}  // namespace flushpoint
