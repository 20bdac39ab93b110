#include <vector>

#include "engine/effects/ParticleSystem.h"

namespace flushpoint {

/// The katana boss's flashes along the blade and the smoke of its fall, played from its clips.
class GrobbelKatanaParticlesHandler : public Component {
public:
    static void Describe(Type<GrobbelKatanaParticlesHandler>& type) {
        type.Field("_blinks", &GrobbelKatanaParticlesHandler::_blinks);
        type.Field("_blink", &GrobbelKatanaParticlesHandler::_blink);
        type.Field("_smoke", &GrobbelKatanaParticlesHandler::_smoke);
        type.Method("PlayBlink", &GrobbelKatanaParticlesHandler::PlayBlink);
        type.Method("PlaySmoke", &GrobbelKatanaParticlesHandler::PlaySmoke);
    }

private:
    /// Each blink adds new flashes; they go by themselves.
    void PlayBlink() {
        for (const Ref<Object>& point : _blinks) Instantiate(_blink, *point);
    }
    void PlaySmoke() { _smoke->Play(); }

    std::vector<Ref<Object>> _blinks;
    Prefab<ParticleSystem> _blink;
    Ref<ParticleSystem> _smoke;
};

REGISTER_COMPONENT(GrobbelKatanaParticlesHandler);

}  // namespace flushpoint
