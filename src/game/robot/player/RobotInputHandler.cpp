/*
 * Sets the scale of the fuel bar when enabled, and moves the bar whenever the fuel changes.
 */
#include "game/robot/player/RobotInputHandler.h"

#include "engine/ui/Slider.h"

namespace flushpoint {

REGISTER_COMPONENT(RobotInputHandler);

void RobotInputHandler::Describe(Type<RobotInputHandler>& type) {
    type.Field("_jetpackFuelSlider", &RobotInputHandler::_jetpackFuelSlider);
    type.Field("_movementHandler", &RobotInputHandler::_movementHandler);
    type.Method("ActivateJetpack", &RobotInputHandler::ActivateJetpack);
    type.Method("JetpackUp", &RobotInputHandler::JetpackUp);
    type.Method("JetpackDown", &RobotInputHandler::JetpackDown);
}

void RobotInputHandler::WhenEnabled() {
    _jetpackFuelSlider->maximum = _movementHandler->JetpackFuelMax();
    // Only this event sets the bar's value. The movement handler raises it while filling the tank
    // at its own start, which gives a bar that is already listening its first value.
    Listen(_movementHandler->JetpackFuelChanged,
           [this] { _jetpackFuelSlider->value = _movementHandler->JetpackFuel(); });
}

}  // namespace flushpoint
