#pragma once

#include "game/level/enemies/spawners/SpawnPoint.h"

namespace flushpoint {

/// A group of random size, drawn from a list. No enemy comes twice until all have come once.
class EnemyRandomSpawnPoint : public SpawnPoint {
public:
    static void Describe(Type<EnemyRandomSpawnPoint>& type);

private:
    void WhenCreated() override { _amount = GetRandom().Range(_minAmount, _maxAmount); }
    Prefab<EnemyMovementHandler> NextEnemy() override;

    std::vector<Prefab<EnemyMovementHandler>> _enemies;
    int _minAmount = 1;
    /// Not included, unless it equals the minimum.
    int _maxAmount = 1;
    std::vector<Prefab<EnemyMovementHandler>> _enemiesPicked;
};

}  // namespace flushpoint
