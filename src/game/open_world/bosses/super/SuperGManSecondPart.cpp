#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/common/HealthHandler.h"
#include "game/common/Targets.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

/// The super boss's second appearance: it lies in wait beside the road and strikes once when the car drives into its
/// box. Its clip may crush the car outright.
class SuperGManSecondPart : public Component {
public:
    static void Describe(Type<SuperGManSecondPart>& type) {
        using Self = SuperGManSecondPart;
        type.Field("_animator", &Self::_animator);
        type.Field("_healthHandler", &Self::_healthHandler);
        type.Parameter("_startTrigger", &Self::_startTrigger, &Self::_animator);
        type.Parameter("_deathTrigger", &Self::_deathTrigger, &Self::_animator);
        type.Field("_boxCast", &Self::_boxCast);
        type.Field("_castLayer", &Self::_castLayer);
        type.Field("_carHealth", &Self::_carHealth).Optional();
        type.Method("KillCar", &Self::KillCar);
    }

    /// Starts the strike, once in the part's life.
    void Activate() {
        if (_activated) return;
        _activated = true;
        _animator->SetTrigger(_startTrigger);
    }

private:
    void WhenStarted() override {
        // A level has one car, so a part placed in a template finds it by itself.
        if (!_carHealth) _carHealth = GetWorld().Find<CarAgentHandler>()->GetHealthHandler();
        ListenOnce(_healthHandler->OnDeath, &SuperGManSecondPart::DeathHandler);
    }

    void EachFrame() override {
        if (OverlapBoxOf(*_boxCast, _castLayer).empty()) return;
        Log::Debug("cast Worked");
        Activate();
    }

    void KillCar() { _carHealth->Kill(*this); }
    void DeathHandler() { _animator->SetTrigger(_deathTrigger); }

    Ref<Animator> _animator;
    Ref<HealthHandler> _healthHandler;
    std::string _startTrigger;
    std::string _deathTrigger;
    Ref<BoxCollider> _boxCast;
    LayerMask _castLayer;
    Ref<HealthHandler> _carHealth;
    bool _activated = false;
};

REGISTER_COMPONENT(SuperGManSecondPart);

}  // namespace flushpoint
