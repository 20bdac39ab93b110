/*
 * Turns a robot collider's entering and leaving of the trigger into two events, and holds that
 * robot's health handler between them for other code to read.
 */
#include "game/robot/zones/OpenWorldRobotZoneController.h"

#include "game/common/HealthHandler.h"
#include "game/robot/player/RobotCollider.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldRobotZoneController);

void OpenWorldRobotZoneController::WhenTriggerEntered(Collider& other) {
    if (!IsRobot(other)) return;
    PlayerEntered.Raise();
    _player = other.Self().Get<HealthHandler>();
}

void OpenWorldRobotZoneController::WhenTriggerLeft(Collider& other) {
    if (!IsRobot(other)) return;
    PlayerExited.Raise();
    _player = {};
}

}  // namespace flushpoint
