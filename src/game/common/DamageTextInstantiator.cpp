/*
 * Registers the component and passes on the base's content fields, adding none.
 */
#include "game/common/DamageTextInstantiator.h"

namespace flushpoint {

REGISTER_COMPONENT(DamageTextInstantiator);

void DamageTextInstantiator::Describe(Type<DamageTextInstantiator>& type) { type.Inherit<FloatingTextInstantiator>(); }

}  // namespace flushpoint
