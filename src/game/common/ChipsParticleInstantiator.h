/*
 * Turns an amount of chips into a floating label, so 25 shows as +25.
 */
#pragma once

#include "game/common/FloatingTextInstantiator.h"

namespace flushpoint {

class ChipsParticleInstantiator : public FloatingTextInstantiator {
public:
    static void Describe(Type<ChipsParticleInstantiator>& type);

    void SpawnParticle(int chips) { Show(Concat("+", chips)); }
};

}  // namespace flushpoint
