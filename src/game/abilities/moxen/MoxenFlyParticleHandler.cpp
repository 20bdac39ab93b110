/*
 * Gives clips two methods that start and stop one particle system through the shared SetPlaying
 * helper.
 */
#include "engine/content/Type.h"
#include "game/common/Effects.h"

namespace flushpoint {

/// Lets clips switch the trail that the wizard leaves in flight.
class MoxenFlyParticleHandler : public Component {
public:
    static void Describe(Type<MoxenFlyParticleHandler>& type) {
        type.Field("_particle", &MoxenFlyParticleHandler::_particle);
        type.Method("SetFlyParticleOn", &MoxenFlyParticleHandler::SetFlyParticleOn);
        type.Method("SetFlyParticleOff", &MoxenFlyParticleHandler::SetFlyParticleOff);
    }

private:
    // The helper takes a list of systems, so the single one is wrapped in braces as a list of one.
    void SetFlyParticleOn() { SetPlaying({_particle}, true); }
    void SetFlyParticleOff() { SetPlaying({_particle}, false); }

    Ref<ParticleSystem> _particle;
};

REGISTER_COMPONENT(MoxenFlyParticleHandler);

}  // namespace flushpoint
