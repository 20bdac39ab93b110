/*
 * Checks how long sounds last and what ends them, with the shipped sounds and no audio device.
 * Durations are held against the WAV data itself, and loops against the life of their scene or
 * source.
 */
#include <SDL2/SDL_audio.h>

#include "engine/audio/AudioSource.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

class EngineAudio : public ShippedSandbox {
protected:
    Audio& audio = GetWorld().GetAudio();
    const std::string clip = *content.SoundNames().begin();

    /// As the mixer's own reader finds it.
    float SecondsOf(const std::string& name) {
        // The length follows from the size: 16-bit stereo at 44100 Hz takes 176400 bytes a second.
        // The samples themselves are not needed and are freed at once.
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(content.SoundFile(name).c_str(), &format, &samples, &bytes)) throw Fault(SDL_GetError());
        SDL_FreeWAV(samples);
        const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
        return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
    }
};

TEST_F(EngineAudio, EverySoundLastsAsLongAsItsClipWithoutADeviceAndInAPause) {
    const Time& time = GetWorld().GetTime();
    // The pause stops scaled time, so the sounds are timed by the real clock.
    GetWorld().GetTime().scale = 0;
    for (const std::string& name : content.SoundNames()) {
        const double start = time.real;
        const Ref<AudioHandle> sound = audio.Find(audio.Play(name));
        RunUntil([&] { return !sound->IsPlaying(); }, 600);
        EXPECT_NEAR(time.real - start, SecondsOf(name), 0.05) << name;
    }
}

TEST_F(EngineAudio, ALoopPlaysUntilItsSceneOrItsSourceGoes) {
    Play("children: {Radio: {components: {AudioSource: {loop: true, playOnEnable: true, clip: " + clip + "}}}}");
    At("Radio").KeepAcrossLoads();
    const int loose = audio.Play(clip, 1, true);
    // Three lengths of the clip show that it really loops.
    Run(SecondsOf(clip) * 3);
    EXPECT_TRUE(audio.Find(loose));

    // The new scene ends the loose loop, while the kept Radio plays on.
    Play("children: {}");
    EXPECT_FALSE(audio.Find(loose));
    EXPECT_TRUE(Get<AudioSource>("Radio").IsPlaying());
    At("Radio").Destroy();
    Step();
    EXPECT_TRUE(audio.Sounds().empty());
}

}  // namespace

}  // namespace flushpoint
