#pragma once

#include "engine/audio/Audio.h"
#include "engine/content/Type.h"

namespace flushpoint {

/// Plays clips by name. The sounds end with the scene; each call gives an id for `GetAudio`.
namespace SoundService {

int PlaySound(const std::string& clipName, bool loop, float volume = 1);
inline int PlaySound(const std::string& clipName, float volume = 1) { return PlaySound(clipName, false, volume); }
/// Plays one of the clips, drawn at random.
int PlayAny(const std::vector<SoundName>& clipNames, float volume = 1);
Ref<AudioHandle> GetAudio(int id);

}  // namespace SoundService

}  // namespace flushpoint
