/*
 * Plays an object's clip through the world's Audio and holds the handle of the latest sound, so
 * that the next start, a stop or leaving the engine can end it.
 */
#include "engine/audio/AudioSource.h"

namespace flushpoint {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip);
    type.Field("volume", &AudioSource::_volume);
    type.Field("loop", &AudioSource::_loop);
    type.Field("playOnEnable", &AudioSource::_playOnEnable);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Comes first, since the handle is replaced below; an object that is not live falls silent and
    // starts nothing.
    Stop();
    Audio& audio = GetWorld().GetAudio();
    if (IsLive()) _sound = audio.Find(audio.Play(_clip, _volume, _loop, true));
}

void AudioSource::Stop() {
    if (_sound) _sound->Stop();
}

void AudioSource::WhenEnabled() {
    if (_playOnEnable) Play();
}

}  // namespace flushpoint
