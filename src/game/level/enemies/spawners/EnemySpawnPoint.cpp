/*
 * Describes and registers the spawn point for a fixed group, whose size is set directly rather
 * than drawn.
 */
#include "game/level/enemies/spawners/EnemySpawnPoint.h"

namespace flushpoint {

REGISTER_COMPONENT(EnemySpawnPoint);

void EnemySpawnPoint::Describe(Type<EnemySpawnPoint>& type) {
    type.Inherit<SpawnPoint>();
    type.Field("_enemy", &EnemySpawnPoint::_enemy);
    type.Field("_amount", &EnemySpawnPoint::_amount).Between(0, kMostInAGroup).Starts(kMostInAScene);
}

}  // namespace flushpoint
