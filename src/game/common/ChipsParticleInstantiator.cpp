/*
 * Registers the component, whose content fields all come from FloatingTextInstantiator.
 */
#include "game/common/ChipsParticleInstantiator.h"

namespace flushpoint {

REGISTER_COMPONENT(ChipsParticleInstantiator);

void ChipsParticleInstantiator::Describe(Type<ChipsParticleInstantiator>& type) {
    type.Inherit<FloatingTextInstantiator>();
}

}  // namespace flushpoint
