/*
 * Checks every frame whether a new sound may start: the character must be alive, the last sound
 * over and something within the cast distance on the chosen layers. The handle of the last sound
 * is kept so that it can be cut off midway. Death and disabling both go through Silence, which
 * also bars later sounds.
 */
#include "engine/physics/Physics.h"
#include "game/common/HealthHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a character mutter while something is near it, one sound after another, and fall silent when it dies.
class OpenWorldIdleSoundPlayer : public Component {
public:
    static void Describe(Type<OpenWorldIdleSoundPlayer>& type) {
        type.Field("_sounds", &OpenWorldIdleSoundPlayer::_sounds);
        type.Field("_healthHandler", &OpenWorldIdleSoundPlayer::_healthHandler);
        type.Field("_volume", &OpenWorldIdleSoundPlayer::_volume);
        type.Field("_playOnes", &OpenWorldIdleSoundPlayer::_playOnes);
        type.Field("_castDistance", &OpenWorldIdleSoundPlayer::_castDistance);
        type.Field("_castLayer", &OpenWorldIdleSoundPlayer::_castLayer);
    }

private:
    void WhenStarted() override { Listen(_healthHandler->OnDeath, &OpenWorldIdleSoundPlayer::DeathHandler); }
    void WhenDisabled() override { Silence(); }

    void EachFrame() override {
        // Asks for the state as well as listening for the event, so a character already dead when
        // this starts is kept quiet too.
        if (_healthHandler->IsDead()) {
            if (_source) _source->Stop();
            return;
        }
        if (_dead || (_source && _source->IsPlaying())) return;
        PlayerRandomSound();
    }

    void PlayerRandomSound() {
        // The flag is tested first, which spares the physics query once the single sound has been
        // played.
        if (_playedOnes || GetPhysics().OverlapSphere(Position(), _castDistance, _castLayer).empty()) return;
        _source = SoundService::GetAudio(SoundService::PlaySound(GetRandom().Pick(_sounds), _volume));
        // Set only after a sound was started, so a one-time player keeps waiting until something
        // comes near.
        if (_playOnes) _playedOnes = true;
    }

    void DeathHandler() {
        Silence();
        _healthHandler->OnDeath.Detach(this, &OpenWorldIdleSoundPlayer::DeathHandler);
    }

    void Silence() {
        _dead = true;
        if (_source) _source->Stop();
    }

    std::vector<SoundName> _sounds;
    Ref<HealthHandler> _healthHandler;
    float _volume = 1;
    bool _playOnes = false;
    float _castDistance = 0;
    LayerMask _castLayer;
    Ref<AudioHandle> _source;
    bool _dead = false;
    bool _playedOnes = false;
};

REGISTER_COMPONENT(OpenWorldIdleSoundPlayer);

}  // namespace flushpoint
