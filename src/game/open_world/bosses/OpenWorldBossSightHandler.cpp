#include <string>

#include "engine/animation/Animator.h"
#include "game/open_world/bosses/BossFightHandler.h"

namespace flushpoint {

/// Keeps an animator bool up while the boss's attack runs, for a glow or a marker that warns of it.
class OpenWorldBossSightHandler : public Component {
public:
    static void Describe(Type<OpenWorldBossSightHandler>& type) {
        using Self = OpenWorldBossSightHandler;
        type.Field("_bossFightHandler", &Self::_bossFightHandler);
        type.Field("_animator", &Self::_animator);
        type.Parameter("_attackBool", &Self::_attackBool, &Self::_animator);
    }

private:
    void EachFrame() override { _animator->SetBool(_attackBool, _bossFightHandler->GetAttacking()); }

    Ref<BossFightHandler> _bossFightHandler;
    Ref<Animator> _animator;
    std::string _attackBool;
};

REGISTER_COMPONENT(OpenWorldBossSightHandler);

}  // namespace flushpoint
