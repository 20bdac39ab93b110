/*
 * Fills the bar and the number at the start, and refreshes both on each damage or health event.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Shows the robot's health as a bar and a number.
class RobotUIHandler : public Component {
public:
    static void Describe(Type<RobotUIHandler>& type) {
        type.Field("_healthHandler", &RobotUIHandler::_healthHandler);
        type.Field("_healthSlider", &RobotUIHandler::_healthSlider);
        type.Field("_healthText", &RobotUIHandler::_healthText);
    }

private:
    void WhenStarted() override {
        // The health is read from the handler here, while OnHealthChanged hands its number
        // straight to Show.
        Listen(_healthHandler->OnDamage, [this] { Show(_healthHandler->GetHealth()); });
        Listen(_healthHandler->OnHealthChanged, &RobotUIHandler::Show);
        // Read once, so the bar keeps its scale although healing lowers the handler's own maximum.
        _healthSlider->maximum = static_cast<float>(_healthHandler->GetMaxHealth());
        Show(_healthHandler->GetMaxHealth());
    }

    void Show(int health) {
        _healthSlider->value = static_cast<float>(health);
        _healthText->SetNumber(health);
    }

    Ref<HealthHandler> _healthHandler;
    Ref<Slider> _healthSlider;
    Ref<Label> _healthText;
};

REGISTER_COMPONENT(RobotUIHandler);

}  // namespace flushpoint
