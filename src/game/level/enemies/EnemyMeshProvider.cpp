/*
 * Supplies the renderer whose bounds the camera joins with the hero's.
 */
#include "game/level/enemies/EnemyMeshProvider.h"

namespace flushpoint {

REGISTER_COMPONENT(EnemyMeshProvider);

void EnemyMeshProvider::Describe(Type<EnemyMeshProvider>& type) { type.Field("_mesh", &EnemyMeshProvider::_mesh); }

}  // namespace flushpoint
