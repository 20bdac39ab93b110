#include "engine/animation/Animator.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Fires its death trigger every time a death is raised, for those who can be revived.
class AnimatorDeathTrigger : public Component {
public:
    static void Describe(Type<AnimatorDeathTrigger>& type) {
        type.Field("_health", &AnimatorDeathTrigger::_health);
        type.Field("_animator", &AnimatorDeathTrigger::_animator);
        type.Parameter("_deathTrigger", &AnimatorDeathTrigger::_deathTrigger, &AnimatorDeathTrigger::_animator);
    }

private:
    void WhenStarted() override {
        Listen(_health->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
    }

    Ref<HealthHandler> _health;
    Ref<Animator> _animator;
    std::string _deathTrigger = "Death";
};

REGISTER_COMPONENT(AnimatorDeathTrigger);

}  // namespace flushpoint
