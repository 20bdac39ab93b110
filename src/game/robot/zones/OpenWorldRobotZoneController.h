#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class HealthHandler;

/// The volume of a capture zone. Each tagged collider of the robot counts separately, so tag only one.
class OpenWorldRobotZoneController : public Component {
public:
    /// The robot's health while it is inside. It changes only after the event has been raised.
    Ref<HealthHandler> Player() const { return _player; }

    Event<> PlayerEntered;
    Event<> PlayerExited;

private:
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

    Ref<HealthHandler> _player;
};

}  // namespace flushpoint
