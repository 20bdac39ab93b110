/*
 * Looks up the hero's combat handler among the parents once, then sets the particle system to
 * match the blocking state on every frame.
 */
#include "game/common/Effects.h"
#include "game/level/hero/PlayerCombatHandler.h"

namespace flushpoint {

/// Shows a ward for as long as the hero blocks.
class MoxenBlockParticleHandler : public Component {
public:
    static void Describe(Type<MoxenBlockParticleHandler>& type) {
        type.Field("_particle", &MoxenBlockParticleHandler::_particle);
    }

private:
    void WhenStarted() override { _combatHandler = Self().GetInParent<PlayerCombatHandler>(); }

    void EachFrame() override {
        // Without a hero above it, as there may be on a model, the particle system is left as it
        // is.
        if (_combatHandler) SetPlaying({_particle}, _combatHandler->IsDefending());
    }

    Ref<ParticleSystem> _particle;
    Ref<PlayerCombatHandler> _combatHandler;
};

REGISTER_COMPONENT(MoxenBlockParticleHandler);

}  // namespace flushpoint
