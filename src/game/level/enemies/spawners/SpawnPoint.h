#pragma once

#include "game/common/Crowds.h"
#include "game/level/enemies/EnemyMovementHandler.h"

namespace flushpoint {

/// A place where one group of enemies appears, and which knows when they are all dead.
class SpawnPoint : public Component {
public:
    static void Describe(Type<SpawnPoint>& type);

    void SpawnEnemies();

    Event<> OnPointCleared;

protected:
    int _amount = 1;

private:
    virtual Prefab<EnemyMovementHandler> NextEnemy() = 0;
    void OnDied();

    Ref<PlayerBehaviour> _player;
    int _enemyKilledCount = 0;
};

}  // namespace flushpoint
