/*
 * Copies the state of Audio onto the mixer's channels each time Follow is called. Follow reads
 * newly named clips, then updates or fades the channels in use, and at last starts the sounds
 * whose ids are above the highest it has seen. Clips stay in memory until the destructor.
 */
#include "engine/audio/Speakers.h"

#include <span>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace flushpoint {

namespace {

constexpr int kChannels = 32;
// Leaves room for sounds played above volume 1 and for many at once.
constexpr float kHeadroom = 0.7f;
constexpr int kFadeOutMs = 60;

/// Bends the loudest moments under full scale, where they would otherwise crackle.
void Limit(void*, Uint8* stream, int bytes) {
    // Samples up to 0.7 pass unchanged, and tanh squeezes the rest into the remaining 0.3: a
    // sample of 1.0 becomes 0.7 + 0.3 * tanh(1), about 0.93.
    constexpr float kKnee = 0.7f;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float excess = std::abs(sample) - kKnee;
        if (excess > 0) sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
    }
}

}  // namespace

Speakers::Speakers(const Content& content) : _content(content), _channels(kChannels) {
    _open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0;
    if (!_open) {
        Log::Warning("There is no sound device, so the game is silent.");
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(Limit, nullptr);
}

Speakers::~Speakers() {
    if (!_open) return;
    // Stops all channels before the chunks that they play from are freed.
    Mix_HaltChannel(-1);
    for (const auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

Mix_Chunk* Speakers::Load(const std::string& clip) {
    const auto [entry, isNew] = _chunks.try_emplace(clip);
    // A clip that fails to load stays in the map as null, so it is not tried again and Follow
    // passes over its sounds.
    if (isNew) entry->second = Mix_LoadWAV(_content.SoundFile(clip).c_str());
    return entry->second;
}

void Speakers::Follow(const Audio& audio) {
    if (!_open) return;
    for (const std::vector<std::string>& named = _content.SoundsNamed(); _prepared < named.size(); ++_prepared) {
        Load(named[_prepared]);
    }
    const auto setVolume = [&audio](int channel, const AudioHandle& sound) {
        // Clamped after the headroom, so a volume of 1.4 is still louder than 1: 0.98 against 0.7
        // of the full range.
        Mix_Volume(channel, Truncate(Clamp01(sound.Volume * kHeadroom) * audio.Gain() * MIX_MAX_VOLUME));
    };
    for (int channel = 0; channel < kChannels; ++channel) {
        if (_channels[channel] == 0) continue;
        if (const Ref<AudioHandle> sound = audio.Find(_channels[channel]); sound && sound->IsPlaying()) {
            setVolume(channel, *sound);
        } else {
            Mix_FadeOutChannel(channel, kFadeOutMs);
            // 0 marks a channel that follows no sound. The mixer still counts the channel as busy
            // until the fade ends.
            _channels[channel] = 0;
        }
    }
    for (const auto& sound : audio.Sounds()) {
        // Relies on ids rising along the list. Each sound gets one chance: if no channel is free
        // at that moment, it is dropped and not started late.
        if (sound->Id() <= _lastStarted) continue;
        _lastStarted = sound->Id();
        const int channel = Mix_GroupAvailable(-1);
        Mix_Chunk* chunk = sound->IsPlaying() && channel >= 0 ? Load(sound->Clip()) : nullptr;
        if (!chunk) continue;
        setVolume(channel, *sound);
        Mix_PlayChannel(channel, chunk, sound->Loop ? -1 : 0);
        _channels[channel] = sound->Id();
    }
}

}  // namespace flushpoint
