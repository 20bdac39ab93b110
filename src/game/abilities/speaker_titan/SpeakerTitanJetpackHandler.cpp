/*
 * Lets clips start and stop a group of jet particles and play the flying sound. The two are
 * independent: Play makes no sound and PlayFlySound lights no jet, so a clip that wants both must
 * call both.
 */
#include "engine/content/Type.h"
#include "game/common/Effects.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets the titan's clips work its jets.
class SpeakerTitanJetpackHandler : public Component {
public:
    static void Describe(Type<SpeakerTitanJetpackHandler>& type) {
        type.Field("_jetpackParticles", &SpeakerTitanJetpackHandler::_jetpackParticles);
        type.Method("Play", &SpeakerTitanJetpackHandler::Play);
        type.Method("Stop", &SpeakerTitanJetpackHandler::Stop);
        type.Method("PlayFlySound", &SpeakerTitanJetpackHandler::PlayFlySound);
        type.Field("_flySound", &SpeakerTitanJetpackHandler::_flySound);
    }

private:
    static constexpr float kTakeOffVolume = 10;

    // Particles set to play by themselves would otherwise burn until a clip first called Stop.
    void WhenStarted() override { Stop(); }
    void Play() { SetPlaying(_jetpackParticles, true); }
    void Stop() { SetPlaying(_jetpackParticles, false); }
    void PlayFlySound() { SoundService::PlaySound(_flySound, kTakeOffVolume); }

    std::vector<Ref<ParticleSystem>> _jetpackParticles;
    SoundName _flySound = "speaker_start";
};

REGISTER_COMPONENT(SpeakerTitanJetpackHandler);

}  // namespace flushpoint
