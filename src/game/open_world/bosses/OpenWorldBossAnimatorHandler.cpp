#include <string>

#include "engine/animation/Animator.h"
#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// Plays a roadside boss's attack when it is announced, and its death once.
class OpenWorldBossAnimatorHandler : public Component {
public:
    static void Describe(Type<OpenWorldBossAnimatorHandler>& type) {
        using Self = OpenWorldBossAnimatorHandler;
        type.Field("_bossFightHandler", &Self::_bossFightHandler);
        type.Field("_animator", &Self::_animator);
        type.Parameter("_attackTrigger", &Self::_attackTrigger, &Self::_animator);
        type.Parameter("_deathTrigger", &Self::_deathTrigger, &Self::_animator);
    }

private:
    void WhenStarted() override {
        Listen(_bossFightHandler->OnAttack, &OpenWorldBossAnimatorHandler::AttackHandler);
        ListenOnce(_bossFightHandler->OnDeath, &OpenWorldBossAnimatorHandler::DeathHandler);
    }

    void AttackHandler() { _animator->SetTrigger(_attackTrigger); }
    void DeathHandler() { _animator->SetTrigger(_deathTrigger); }

    Ref<BossFightHandler> _bossFightHandler;
    Ref<Animator> _animator;
    std::string _attackTrigger;
    std::string _deathTrigger;
};

REGISTER_COMPONENT(OpenWorldBossAnimatorHandler);

}  // namespace flushpoint
