#include "game/level/enemies/spawners/SpawnPoint.h"

namespace flushpoint {

void SpawnPoint::Describe(Type<SpawnPoint>& type) { type.Field("_player", &SpawnPoint::_player); }

void SpawnPoint::SpawnEnemies() {
    if (_amount <= 0) return OnPointCleared.Raise();
    for (int spawned = 0; spawned < _amount; ++spawned) {
        const Ref<EnemyMovementHandler> enemy = Instantiate(NextEnemy(), Position());
        // Only once each: `Kill` raises the death of a corpse again.
        enemy->Self().Get<HealthHandler>()->OnDeath.AttachOnce(this, &SpawnPoint::OnDied);
        enemy->Initialize(*_player);
    }
}

void SpawnPoint::OnDied() {
    if (++_enemyKilledCount == _amount) OnPointCleared.Raise();
}

}  // namespace flushpoint
