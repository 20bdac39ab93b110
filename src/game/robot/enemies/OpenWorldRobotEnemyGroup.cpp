/*
 * Counts one death for each OnDeath of the enemies listed at the start, and raises EnemiesDead
 * when the count reaches exactly zero.
 */
#include "game/robot/enemies/OpenWorldRobotEnemyGroup.h"

#include "game/robot/enemies/OpenWorldRobotAI.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldRobotEnemyGroup);

void OpenWorldRobotEnemyGroup::Describe(Type<OpenWorldRobotEnemyGroup>& type) {
    type.Field("_enemies", &OpenWorldRobotEnemyGroup::_enemies);
}

// With an empty list there is nothing to listen to, so EnemiesDead is never raised.
void OpenWorldRobotEnemyGroup::WhenStarted() {
    _enemyCount = static_cast<int>(_enemies.size());
    for (const Ref<OpenWorldRobotAI>& enemy : _enemies) Listen(enemy->OnDeath, &OpenWorldRobotEnemyGroup::CountDeath);
}

void OpenWorldRobotEnemyGroup::CountDeath() {
    if (--_enemyCount == 0) EnemiesDead.Raise(this);
}

}  // namespace flushpoint
