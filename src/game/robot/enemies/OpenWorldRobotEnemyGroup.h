#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

class OpenWorldRobotAI;

/// Tells when the last of a fixed band of monsters has died.
class OpenWorldRobotEnemyGroup : public Component {
public:
    static void Describe(Type<OpenWorldRobotEnemyGroup>& type);

    Event<Ref<OpenWorldRobotEnemyGroup>> EnemiesDead;

private:
    void WhenStarted() override;
    void CountDeath();

    std::vector<Ref<OpenWorldRobotAI>> _enemies;
    int _enemyCount = 0;
};

}  // namespace flushpoint
