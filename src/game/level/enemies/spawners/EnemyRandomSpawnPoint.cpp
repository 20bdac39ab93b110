/*
 * Draws a group's enemies from a working copy of the list, taking each entry out as it is used.
 */
#include "game/level/enemies/spawners/EnemyRandomSpawnPoint.h"

namespace flushpoint {

REGISTER_COMPONENT(EnemyRandomSpawnPoint);

void EnemyRandomSpawnPoint::Describe(Type<EnemyRandomSpawnPoint>& type) {
    type.Inherit<SpawnPoint>();
    type.Field("_enemies", &EnemyRandomSpawnPoint::_enemies).Items(1);
    type.Field("_minAmount", &EnemyRandomSpawnPoint::_minAmount).Between(0, kMostInAGroup);
    type.Field("_maxAmount", &EnemyRandomSpawnPoint::_maxAmount).Between(0, kMostInAGroup).Starts(kMostInAScene);
}

Prefab<EnemyMovementHandler> EnemyRandomSpawnPoint::NextEnemy() {
    // With three entries and a group of five, the first three draws use up the copy and the fourth
    // refills it.
    if (_enemiesPicked.empty()) _enemiesPicked = _enemies;
    const auto drawn = _enemiesPicked.begin() + GetRandom().Range(0, static_cast<int>(_enemiesPicked.size()));
    // Copied out first, since erasing invalidates the iterator.
    const Prefab<EnemyMovementHandler> enemy = *drawn;
    _enemiesPicked.erase(drawn);
    return enemy;
}

}  // namespace flushpoint
