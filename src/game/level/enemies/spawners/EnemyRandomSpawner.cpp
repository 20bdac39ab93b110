/*
 * Registers the spawner that releases randomly drawn groups one after another.
 */
#include "game/level/enemies/spawners/EnemyRandomSpawnPoint.h"
#include "game/level/enemies/spawners/Spawner.h"

namespace flushpoint {

class EnemyRandomSpawner : public Spawner<EnemyRandomSpawnPoint> {};

REGISTER_COMPONENT(EnemyRandomSpawner);

}  // namespace flushpoint
