#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

class OpenWorldRobotAI;
class RobotCombatHandler;

/// The volume in front of the robot's feet. It keeps the robot fighting the nearest living enemy inside it.
class RobotEnemyFinder : public Component {
public:
    static void Describe(Type<RobotEnemyFinder>& type);

    void SetEnemy();

private:
    void EachFrame() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

    Ref<RobotCombatHandler> _combatHandler;
    std::vector<Ref<OpenWorldRobotAI>> _allEnemies;
};

}  // namespace flushpoint
