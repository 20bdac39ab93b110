/*
 * Binds the prefab and the private Spawn by name, so content can call it.
 */
#include "game/common/CanvasInstantiator.h"

namespace flushpoint {

REGISTER_COMPONENT(CanvasInstantiator);

void CanvasInstantiator::Describe(Type<CanvasInstantiator>& type) {
    type.Field("_canvasPrefab", &CanvasInstantiator::_canvasPrefab);
    type.Method("Spawn", &CanvasInstantiator::Spawn);
}

}  // namespace flushpoint
