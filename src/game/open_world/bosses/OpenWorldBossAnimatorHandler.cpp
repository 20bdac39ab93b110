/*
 * Listens to a `BossFightHandler` and sets one animator trigger for an attack and another for its
 * death. It only starts the clips: marking the attack as running and dealing the damage are
 * separate calls on the boss.
 */
#include "engine/animation/Animator.h"
#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// Turns a roadside boss's announcements into its animator's triggers.
class OpenWorldBossAnimatorHandler : public Component {
public:
    static void Describe(Type<OpenWorldBossAnimatorHandler>& type) {
        type.Field("_bossFightHandler", &OpenWorldBossAnimatorHandler::_bossFightHandler);
        type.Field("_animator", &OpenWorldBossAnimatorHandler::_animator);
        type.Parameter("_attackTrigger", &OpenWorldBossAnimatorHandler::_attackTrigger,
                       &OpenWorldBossAnimatorHandler::_animator);
        type.Parameter("_deathTrigger", &OpenWorldBossAnimatorHandler::_deathTrigger,
                       &OpenWorldBossAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        // Stays attached, since the boss announces attacks again and again through the fight.
        Listen(_bossFightHandler->OnAttack, [this] { _animator->SetTrigger(_attackTrigger); });
        // Heard a single time, so the death trigger cannot be set twice.
        ListenOnce(_bossFightHandler->OnDeath, [this] { _animator->SetTrigger(_deathTrigger); });
    }

    Ref<BossFightHandler> _bossFightHandler;
    Ref<Animator> _animator;
    std::string _attackTrigger;
    std::string _deathTrigger;
};

REGISTER_COMPONENT(OpenWorldBossAnimatorHandler);

}  // namespace flushpoint
