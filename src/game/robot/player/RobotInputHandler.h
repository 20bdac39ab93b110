#pragma once

#include "engine/content/Type.h"
#include "game/robot/player/RobotMovementHandler.h"

namespace flushpoint {

class Slider;

/// Passes the jetpack's buttons on to the robot, and shows its fuel.
class RobotInputHandler : public Component {
public:
    static void Describe(Type<RobotInputHandler>& type);

    void ActivateJetpack() { _movementHandler->ActivateJetpack(); }
    void JetpackUp() { _movementHandler->JetpackUp(); }
    void JetpackDown() { _movementHandler->JetpackDown(); }

private:
    void WhenEnabled() override;

    Ref<Slider> _jetpackFuelSlider;
    Ref<RobotMovementHandler> _movementHandler;
};

}  // namespace flushpoint
