/*
 * Listens for a death from the start and passes it to an animator as a trigger, a single time in
 * the component's life.
 */
#include "engine/animation/Animator.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Fires a trigger at the first death only.
class DeathAnimatorTrigger : public Component {
public:
    static void Describe(Type<DeathAnimatorTrigger>& type) {
        type.Field("_healthHandler", &DeathAnimatorTrigger::_healthHandler);
        type.Field("_animator", &DeathAnimatorTrigger::_animator);
        type.Parameter("_deathTrigger", &DeathAnimatorTrigger::_deathTrigger, &DeathAnimatorTrigger::_animator);
    }

private:
    void WhenStarted() override {
        // HealthHandler raises OnDeath again for a death after a revival, and for a repeated Kill.
        // Listening once keeps those from firing the trigger again.
        ListenOnce(_healthHandler->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
    }

    Ref<HealthHandler> _healthHandler;
    Ref<Animator> _animator;
    std::string _deathTrigger;
};

REGISTER_COMPONENT(DeathAnimatorTrigger);

}  // namespace flushpoint
