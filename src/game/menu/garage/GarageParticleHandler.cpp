/*
 * Starts one particle effect each time the delay has passed, going through the list in order and
 * beginning again after the last.
 */
#include "engine/effects/ParticleSystem.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

/// Plays the workshop's effects in turn.
class GarageParticleHandler : public Component {
public:
    static void Describe(Type<GarageParticleHandler>& type) {
        type.Field("_particles", &GarageParticleHandler::_particles);
        type.Field("_playDelay", &GarageParticleHandler::_playDelay).Above(0);
    }

private:
    void EachFrame() override {
        if (!time.Tick(DeltaTime(), _playDelay)) return;
        // The list must not be empty, or at() throws.
        _particles.at(_particleIndex)->Play();
        // With three effects the index runs 0, 1, 2 and back to 0.
        _particleIndex = (_particleIndex + 1) % _particles.size();
    }

    std::vector<Ref<ParticleSystem>> _particles;
    float _playDelay = 0;
    PeriodicTimer time;
    std::size_t _particleIndex = 0;
};

REGISTER_COMPONENT(GarageParticleHandler);

}  // namespace flushpoint
