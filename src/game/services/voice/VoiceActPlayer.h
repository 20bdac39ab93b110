#pragma once

#include "game/common/Service.h"
#include "game/services/voice/VoiceTrack.h"

namespace flushpoint {

class AudioHandle;
class SubtitleVisual;

/// Shows one voice line at a time, with a pause between lines.
class VoiceActPlayer : public Service<VoiceActPlayer> {
public:
    static void Describe(Type<VoiceActPlayer>& type);

    /// Dropped, not queued, while a line shows or cools down.
    void Play(const std::string& trackName);
    /// Cuts the current line off.
    void ForcePlay(const std::string& trackName);
    /// Refuses every line, forced or not, until the scene changes: a decided car level says nothing more. The line
    /// under way plays out.
    void Silence() { _silenced = true; }

private:
    void WhenBound() override;
    void WhenStarted() override;
    Routine CoolDown();
    void Forget();

    /// In real seconds.
    float _cooldown = 0;
    std::vector<VoiceTrack> _voiceTracks;
    Prefab<SubtitleVisual> _subtitlePrefab;
    std::vector<std::string> _languagesToPlayAudio;
    bool _playing = false;
    bool _silenced = false;
    Ref<SubtitleVisual> _currentSubtitle;
    Ref<AudioHandle> _currentSource;
    Routine _coolingDown;
};

}  // namespace flushpoint
