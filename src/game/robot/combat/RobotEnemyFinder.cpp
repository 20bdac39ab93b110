/*
 * Enemies are listed as they enter the volume and struck off as they leave, and either change
 * makes a new choice that goes straight to the combat handler. The combat handler also asks for a
 * choice itself when its enemy is dead or gone.
 */
#include "game/robot/combat/RobotEnemyFinder.h"

#include <algorithm>

#include "game/common/Targets.h"
#include "game/robot/combat/RobotCombatHandler.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/player/RobotCollider.h"

namespace flushpoint {

namespace {

constexpr Vec3 kPlaceOnRobot{14.4f, 57.5f, 47.7f};

}  // namespace

REGISTER_COMPONENT(RobotEnemyFinder);

void RobotEnemyFinder::Describe(Type<RobotEnemyFinder>& type) {
    type.Field("_combatHandler", &RobotEnemyFinder::_combatHandler);
}

// The place is set again each frame, so any other shift of the volume is soon undone.
void RobotEnemyFinder::EachFrame() { Self().SetLocalPosition(kPlaceOnRobot); }

void RobotEnemyFinder::WhenTriggerEntered(Collider& other) {
    const Ref<OpenWorldRobotAI> enemy = other.Self().Get<OpenWorldRobotAI>();
    if (IsRobot(other) || !enemy || !enemy->HasHealthLeft()) return;
    _allEnemies.push_back(enemy);
    SetEnemy();
}

void RobotEnemyFinder::WhenTriggerLeft(Collider& other) {
    const Ref<OpenWorldRobotAI> enemy = other.Self().Get<OpenWorldRobotAI>();
    if (!enemy) return;
    if (const auto entry = std::ranges::find(_allEnemies, enemy); entry != _allEnemies.end()) _allEnemies.erase(entry);
    SetEnemy();
}

void RobotEnemyFinder::SetEnemy() {
    // Empty references go first, because the filter below calls a method on each entry. The dead
    // stay listed while their bodies are inside, and the filter passes them over.
    std::erase_if(_allEnemies, [](const Ref<OpenWorldRobotAI>& enemy) { return !enemy; });
    _combatHandler->SetCurrentEnemy(
        Nearest(_allEnemies, Position(), Tie::First, std::mem_fn(&OpenWorldRobotAI::HasHealthLeft)));
}

}  // namespace flushpoint
