/*
 * Checks each requested name against ClipHolder and plays it through the audio of that holder's
 * world, so a ClipHolder must exist before any call.
 */
#include "game/services/sound/SoundService.h"

#include "game/services/sound/ClipHolder.h"

namespace flushpoint {

namespace SoundService {

int PlaySound(const std::string& clipName, bool loop, float volume) {
    const std::string* clip = ClipHolder::Instance->GetClip(clipName);
    if (clip) return ClipHolder::Instance->GetWorld().GetAudio().Play(*clip, volume, loop);
    Log::Error(Concat("there is no clip \"", clipName, "\""));
    // An unknown name is logged and gives 0 instead of throwing.
    return 0;
}

int PlayAny(const std::vector<SoundName>& clipNames, float volume) {
    // The float volume selects the overload that does not loop.
    return PlaySound(ClipHolder::Instance->GetRandom().Pick(clipNames), volume);
}

Ref<AudioHandle> GetAudio(int id) { return ClipHolder::Instance->GetWorld().GetAudio().Find(id); }

}  // namespace SoundService

}  // namespace flushpoint
