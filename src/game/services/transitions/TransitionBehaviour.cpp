#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Sits just below an overlay's root: sounds when it begins, and removes it when the clip says so.
class TransitionBehaviour : public Component {
public:
    static void Describe(Type<TransitionBehaviour>& type) {
        type.Field("_transitionSound", &TransitionBehaviour::_transitionSound);
        type.Method("Destroy", &TransitionBehaviour::Destroy);
    }

private:
    void WhenStarted() override { SoundService::PlaySound(_transitionSound); }
    void Destroy() { Self().Parent()->Destroy(); }

    SoundName _transitionSound = "transition";
};

REGISTER_COMPONENT(TransitionBehaviour);

}  // namespace flushpoint
