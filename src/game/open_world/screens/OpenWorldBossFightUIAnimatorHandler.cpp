/*
 * Copies the car's fight mode into an animator flag every frame until the car dies. The death
 * handler then ends the copying, clears the flag and stops listening.
 */
#include "engine/animation/Animator.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

/// Lights the fight indicator while the car is held at a blockpost, and puts it out for good when the car dies.
class OpenWorldBossFightUIAnimatorHandler : public Component {
public:
    static void Describe(Type<OpenWorldBossFightUIAnimatorHandler>& type) {
        type.Field("_animator", &OpenWorldBossFightUIAnimatorHandler::_animator);
        type.Parameter("_isOnBool", &OpenWorldBossFightUIAnimatorHandler::_isOnBool,
                       &OpenWorldBossFightUIAnimatorHandler::_animator);
        type.Field("_carAgentHandler", &OpenWorldBossFightUIAnimatorHandler::_carAgentHandler);
    }

private:
    void WhenStarted() override {
        Listen(_carAgentHandler->GetHealthHandler().OnDeath, &OpenWorldBossFightUIAnimatorHandler::DeathHandler);
    }

    void EachFrame() override {
        // The car is asked anew each frame, so the indicator needs no event for entering or
        // leaving a fight.
        if (active) _animator->SetBool(_isOnBool, _carAgentHandler->IsInFightMode());
    }

    void DeathHandler() {
        // Without this the next frame would copy the fight mode again, and could light the
        // indicator after the car's death.
        active = false;
        _animator->SetBool(_isOnBool, false);
        // One death is enough, so a further raise of the event finds no listener here.
        _carAgentHandler->GetHealthHandler().OnDeath.Detach(this, &OpenWorldBossFightUIAnimatorHandler::DeathHandler);
    }

    Ref<Animator> _animator;
    std::string _isOnBool;
    Ref<CarAgentHandler> _carAgentHandler;
    bool active = true;
};

REGISTER_COMPONENT(OpenWorldBossFightUIAnimatorHandler);

}  // namespace flushpoint
