/*
 * Registers the spawner that releases fixed groups one after another.
 */
#include "game/level/enemies/spawners/EnemySpawnPoint.h"
#include "game/level/enemies/spawners/Spawner.h"

namespace flushpoint {

class EnemySpawner : public Spawner<EnemySpawnPoint> {};

REGISTER_COMPONENT(EnemySpawner);

}  // namespace flushpoint
