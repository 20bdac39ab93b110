/*
 * Heals the robot one point at a time once it has gone unhurt for a while. Each hit refills
 * _timeElapsed, which holds the time still to wait, and the endless Heal routine wears it down
 * before it adds any health.
 */
#include "game/robot/player/RobotBehaviour.h"

#include "game/robot/combat/RobotCombatHandler.h"
#include "game/robot/player/RobotInputHandler.h"

namespace flushpoint {

namespace {

constexpr float kHealingStep = 0.01f;

}  // namespace

REGISTER_COMPONENT(RobotBehaviour);

void RobotBehaviour::Describe(Type<RobotBehaviour>& type) {
    type.Field("_movementHandler", &RobotBehaviour::_movementHandler);
    type.Field("_combatHandler", &RobotBehaviour::_combatHandler);
    type.Field("_inputHandler", &RobotBehaviour::_inputHandler);
    type.Field("_healthHandler", &RobotBehaviour::_healthHandler);
    type.Field("_timeToHeal", &RobotBehaviour::_timeToHeal);
}

void RobotBehaviour::WhenStarted() {
    Heal();
    // Until this is set _maxHealth is 0, so a pass of Heal finds nothing to restore.
    _maxHealth = _healthHandler->GetMaxHealth();
    Listen(_healthHandler->OnDamage, [this] { _timeElapsed = _timeToHeal; });
}

Routine RobotBehaviour::Heal() {
    while (true) {
        if (_timeElapsed > 0) {
            // With _timeToHeal at 5, it takes about 500 passes of 0.01 before healing begins.
            _timeElapsed -= kHealingStep;
        } else if (!IsDead() && _healthHandler->GetHealth() < _maxHealth) {
            _healthHandler->SetHealth(_healthHandler->GetHealth() + 1);
        }
        co_await Delay(kHealingStep);
    }
}

}  // namespace flushpoint
