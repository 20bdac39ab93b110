/*
 * An attack switches the spawner's object on and books its switching off after the kick's length,
 * so the flame can burn only during that span.
 */
#include "game/robot/combat/RobotAttackFlame.h"

#include "game/robot/combat/RobotCombatHandler.h"
#include "game/robot/combat/RobotFlame.h"

namespace flushpoint {

REGISTER_COMPONENT(RobotAttackFlame);

void RobotAttackFlame::Describe(Type<RobotAttackFlame>& type) {
    type.Field("_flameSpawner", &RobotAttackFlame::_flameSpawner);
    type.Field("_robotFlame", &RobotAttackFlame::_robotFlame);
    type.Field("_combatHandler", &RobotAttackFlame::_combatHandler);
}

// The flame keeps its own copy of the damage, taken once at start.
void RobotAttackFlame::WhenStarted() { _robotFlame->Initialize(_combatHandler->Damage()); }

void RobotAttackFlame::Attack() {
    _flameSpawner->SetActive(true);
    CallAfter(_combatHandler->KickSeconds(), [this] { EndAttack(); });
}

}  // namespace flushpoint
