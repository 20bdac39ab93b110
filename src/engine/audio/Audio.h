#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace flushpoint {

class Content;

/// One playing sound. A `Ref` to it reads empty from the frame after it has ended.
class AudioHandle : public Tracked {
public:
    void Stop() { _stopped = true; }
    bool IsPlaying() const { return !_stopped; }

    int Id() const { return _id; }
    const std::string& Clip() const { return _clip; }

    float Volume = 1;
    bool Loop = false;

private:
    friend class Audio;

    int _id = 0;
    std::string _clip;
    bool _outlivesScene = false;
    bool _stopped = false;
    float _length = 0;
    float _played = 0;
};

/// The sound manager. It keeps time by itself, so a sound lasts as long as its clip even when nothing can be heard.
class Audio {
public:
    /// The mixer's one exposed parameter, in decibels.
    static constexpr const char* kMainVolume = "MainVolume";

    explicit Audio(const Content& content) : _content(content) {}

    /// Gives the sound's id. An unknown clip is logged and stays silent.
    int Play(const std::string& clip, float volume = 1, bool loop = false, bool outlivesScene = false);
    Ref<AudioHandle> Find(int id) const;
    const std::vector<std::unique_ptr<AudioHandle>>& Sounds() const { return _sounds; }

    /// An unknown parameter is a fault.
    void SetMixerParameter(const std::string& name, float decibels);
    /// What the main volume multiplies every sound by.
    float Gain() const;

    void Advance(float realSeconds);
    void StopSceneSounds();

private:
    float LengthOf(const std::string& clip);

    const Content& _content;
    std::vector<std::unique_ptr<AudioHandle>> _sounds;
    std::map<std::string, float> _lengths;
    int _lastId = 0;
    float _decibels = 0;
};

}  // namespace flushpoint
