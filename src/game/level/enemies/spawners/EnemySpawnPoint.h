#pragma once

#include "game/level/enemies/spawners/SpawnPoint.h"

namespace flushpoint {

/// So many copies of one enemy.
class EnemySpawnPoint : public SpawnPoint {
public:
    static void Describe(Type<EnemySpawnPoint>& type);

private:
    Prefab<EnemyMovementHandler> NextEnemy() override { return _enemy; }

    Prefab<EnemyMovementHandler> _enemy;
};

}  // namespace flushpoint
