/*
 * Turns a hit into a floating label, so 12 shows as -12.
 */
#pragma once

#include "game/common/FloatingTextInstantiator.h"

namespace flushpoint {

class DamageTextInstantiator : public FloatingTextInstantiator {
public:
    static void Describe(Type<DamageTextInstantiator>& type);

    // HealthBarHandler passes the hit's full damage, which may exceed the health lost.
    void SpawnParticle(int damage) { Show(Concat("-", damage)); }
};

}  // namespace flushpoint
