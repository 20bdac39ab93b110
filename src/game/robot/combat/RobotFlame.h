#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Burns everything but the robot, once for each time that it comes into the flame.
class RobotFlame : public Component {
public:
    void Initialize(int damage) { _damage = damage; }

private:
    void WhenTriggerEntered(Collider& other) override;

    int _damage = 0;
};

}  // namespace flushpoint
