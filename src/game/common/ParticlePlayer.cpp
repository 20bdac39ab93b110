/*
 * Switches a list of particle systems together, through two methods that are registered by name so
 * that a clip can call them.
 */
#include "game/common/Effects.h"

namespace flushpoint {

/// Lets a clip switch particle systems, which begin switched off.
class ParticlePlayer : public Component {
public:
    static void Describe(Type<ParticlePlayer>& type) {
        type.Field("_particles", &ParticlePlayer::_particles);
        type.Method("TurnParticlesOn", &ParticlePlayer::TurnParticlesOn);
        type.Method("TurnParticlesOff", &ParticlePlayer::TurnParticlesOff);
    }

private:
    // Switching on has to come after this step, which would otherwise undo it.
    void WhenStarted() override { TurnParticlesOff(); }
    void TurnParticlesOn() { SetPlaying(_particles, true); }
    void TurnParticlesOff() { SetPlaying(_particles, false); }

    std::vector<Ref<ParticleSystem>> _particles;
};

REGISTER_COMPONENT(ParticlePlayer);

}  // namespace flushpoint
