#include "game/common/HealthHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Plays one of its sounds from the first frame, in a loop or once, and falls silent for good at death.
class IdleSoundPlayer : public Component {
public:
    static void Describe(Type<IdleSoundPlayer>& type) {
        type.Field("_sounds", &IdleSoundPlayer::_sounds);
        type.Field("_healthHandler", &IdleSoundPlayer::_healthHandler);
        type.Field("_playOnes", &IdleSoundPlayer::_playOnes);
    }

private:
    void WhenStarted() override { ListenOnce(_healthHandler->OnDeath, &IdleSoundPlayer::Silence); }
    void WhenDisabled() override { Silence(); }

    void EachFrame() override {
        if (_dead || std::exchange(_playedOnes, true)) return;
        _source = SoundService::GetAudio(SoundService::PlayAny(_sounds));
        if (_source) _source->Loop = !_playOnes;
    }

    void Silence() {
        _dead = true;
        if (_source) _source->Stop();
    }

    std::vector<SoundName> _sounds;
    Ref<HealthHandler> _healthHandler;
    bool _playOnes = false;
    Ref<AudioHandle> _source;
    bool _dead = false;
    bool _playedOnes = false;
};

REGISTER_COMPONENT(IdleSoundPlayer);

}  // namespace flushpoint
