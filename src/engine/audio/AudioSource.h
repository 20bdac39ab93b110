#pragma once

#include "engine/audio/Audio.h"
#include "engine/content/Type.h"

namespace flushpoint {

/// A clip that belongs to an object: it stops with the object, and plays on across scenes if the object is kept.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return _sound && _sound->IsPlaying(); }

private:
    void WhenEnabled() override;
    void LeaveEngine() final { Stop(); }

    SoundName _clip;
    float _volume = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    Ref<AudioHandle> _sound;
};

}  // namespace flushpoint
