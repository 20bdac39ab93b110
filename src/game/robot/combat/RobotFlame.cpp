/*
 * A collider that enters takes the damage given through Initialize, provided that its object has a
 * health handler and is not the robot's.
 */
#include "game/robot/combat/RobotFlame.h"

#include "game/common/HealthHandler.h"
#include "game/robot/player/RobotCollider.h"

namespace flushpoint {

REGISTER_COMPONENT(RobotFlame);

void RobotFlame::WhenTriggerEntered(Collider& other) {
    const Ref<HealthHandler> health = other.Self().Get<HealthHandler>();
    if (health && !IsRobot(other)) health->ApplyDamage(_damage, *this);
}

}  // namespace flushpoint
