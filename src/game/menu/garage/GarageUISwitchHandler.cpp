#include "game/services/garage/GarageLevelsHandler.h"

namespace flushpoint {

/// Hands the garage over to the robot once every car level is passed.
class GarageUISwitchHandler : public Component {
public:
    static void Describe(Type<GarageUISwitchHandler>& type) {
        type.Field("_mainUI", &GarageUISwitchHandler::_mainUI);
        type.Field("_robotUI", &GarageUISwitchHandler::_robotUI);
    }

private:
    void WhenStarted() override {
        const GarageLevelsHandler& garage = *GarageLevelsHandler::Instance;
        if (garage.GetPassedLevelsCount() < garage.GetLevelsLenght()) return;
        _mainUI->SetActive(false);
        _robotUI->SetActive(true);
    }

    Ref<Object> _mainUI;
    Ref<Object> _robotUI;
};

REGISTER_COMPONENT(GarageUISwitchHandler);

}  // namespace flushpoint
