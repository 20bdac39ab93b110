#include "engine/effects/ParticleSystem.h"

namespace flushpoint {

/// Sprays the spit from the mouth when the clip says so.
class SpitParticlesInstantiator : public Component {
public:
    static void Describe(Type<SpitParticlesInstantiator>& type) {
        type.Field("_particle", &SpitParticlesInstantiator::_particle);
        type.Field("_spawnPoint", &SpitParticlesInstantiator::_spawnPoint);
        type.Method("Spawn", &SpitParticlesInstantiator::Spawn);
    }

private:
    void Spawn() { Instantiate(_particle, *_spawnPoint); }

    Prefab<ParticleSystem> _particle;
    Ref<Object> _spawnPoint;
};

REGISTER_COMPONENT(SpitParticlesInstantiator);

}  // namespace flushpoint
