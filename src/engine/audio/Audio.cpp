/*
 * Keeps the list of playing sounds and works out from clip lengths when each is over. Play adds a
 * handle, Advance moves its clock on and later removes it, and the id links the two for callers.
 */
#include "engine/audio/Audio.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace flushpoint {

namespace {

// At or below this level the gain is exactly 0.
constexpr float kSilentDecibels = -80;

}  // namespace

int Audio::Play(const std::string& clip, float volume, bool loop, bool outlivesScene) {
    const int id = ++_lastId;
    if (!_content.Has(AssetKind::Sound, clip)) {
        Log::Error(Concat("there is no sound \"", clip, "\""));
        // The id is still used up, and Find gives null for it.
        return id;
    }
    // Each handle has its own allocation, so its address holds when the list grows.
    AudioHandle& sound = *_sounds.emplace_back(std::make_unique<AudioHandle>());
    sound.Volume = volume;
    sound.Loop = loop;
    sound._id = id;
    sound._clip = clip;
    sound._outlivesScene = outlivesScene;
    sound._length = LengthOf(clip);
    return id;
}

Ref<AudioHandle> Audio::Find(int id) const {
    const auto found = std::ranges::find(_sounds, id, &AudioHandle::_id);
    return found == _sounds.end() ? nullptr : found->get();
}

void Audio::SetMixerParameter(const std::string& name, float decibels) {
    if (name != kMainVolume) throw Fault(Concat("the mixer has no parameter \"", name, "\""));
    _decibels = decibels;
}

// 0 decibels give 1, and -20 give 0.1.
float Audio::Gain() const { return _decibels <= kSilentDecibels ? 0 : std::pow(10.0f, _decibels / 20); }

void Audio::Advance(float realSeconds) {
    // Runs before the loop, which could otherwise set a stopped looping sound playing again. A
    // sound that ends below is therefore removed on the next call.
    std::erase_if(_sounds, [](const auto& sound) { return sound->_stopped; });
    for (const auto& sound : _sounds) {
        if (sound->_played >= sound->_length) {
            sound->_stopped = !sound->Loop;
            // The excess carries over: a loop of 1 second at 1.2 goes on from 0.2.
            sound->_played -= sound->_length;
        }
        sound->_played += realSeconds;
    }
}

void Audio::StopSceneSounds() {
    for (const auto& sound : _sounds) {
        if (!sound->_outlivesScene) sound->Stop();
    }
}

// The build writes plain WAV files, whose header is 44 bytes and gives the bytes per second in its eighth word.
float Audio::LengthOf(const std::string& clip) {
    const auto [entry, isNew] = _lengths.try_emplace(clip, 0.0f);
    // Failures are kept as 0 too, so a missing file is logged once per clip.
    if (!isNew) return entry->second;
    const std::string path = _content.SoundFile(clip);
    std::array<std::uint32_t, 11> header{};
    if (std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header.data()), sizeof header) &&
        header[7]) {
        // With 88244 bytes at 44100 per second this is 88200 / 44100, or 2 seconds. The check
        // above rules out division by zero.
        entry->second = static_cast<float>(std::filesystem::file_size(path) - sizeof header) / header[7];
    } else {
        Log::Error(Concat("the sound \"", clip, "\" has not been rendered; build the game again"));
    }
    return entry->second;
}

}  // namespace flushpoint
