/*
 * Copies the boss's attacking flag into an animator bool every frame. It polls because
 * `SetAttacking` raises no event.
 */
#include "engine/animation/Animator.h"
#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// Shows on a roadside boss's animator whether an attack runs.
class OpenWorldBossSightHandler : public Component {
public:
    static void Describe(Type<OpenWorldBossSightHandler>& type) {
        type.Field("_bossFightHandler", &OpenWorldBossSightHandler::_bossFightHandler);
        type.Field("_animator", &OpenWorldBossSightHandler::_animator);
        type.Parameter("_attackBool", &OpenWorldBossSightHandler::_attackBool, &OpenWorldBossSightHandler::_animator);
    }

private:
    // The boss clears the flag when it dies, so the bool drops then too, even if the clip was cut
    // short.
    void EachFrame() override { _animator->SetBool(_attackBool, _bossFightHandler->GetAttacking()); }

    Ref<BossFightHandler> _bossFightHandler;
    Ref<Animator> _animator;
    std::string _attackBool;
};

REGISTER_COMPONENT(OpenWorldBossSightHandler);

}  // namespace flushpoint
