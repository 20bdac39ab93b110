/*
 * Answers a HealthHandler's death event with a random sound from a list.
 */
#include "game/services/sound/DeathSoundPlayer.h"

#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(DeathSoundPlayer);

void DeathSoundPlayer::Describe(Type<DeathSoundPlayer>& type) {
    type.Field("_health", &DeathSoundPlayer::_health);
    type.Field("_deathSoundNames", &DeathSoundPlayer::_deathSoundNames);
}

void DeathSoundPlayer::DeathHandler() {
    if (!IsHeard()) return;
    SoundService::PlayAny(_deathSoundNames);
    // Detaches only once a sound was asked for; a death that IsHeard turns down leaves the handler
    // listening for the next one.
    _health->OnDeath.Detach(this, &DeathSoundPlayer::DeathHandler);
}

}  // namespace flushpoint
