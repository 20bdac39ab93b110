/*
 * Finds a requested track by name, plays its recording where the language allows, and opens a
 * subtitle panel for it. The panel's end event starts the cooldown, after which _playing is
 * cleared. Requests pass through Play, and ForcePlay first clears away the line under way.
 */
#include "game/services/voice/VoiceActPlayer.h"

#include "engine/content/Content.h"
#include "engine/platform/Localization.h"
#include "game/services/sound/SoundService.h"
#include "game/services/voice/SubtitleVisual.h"

namespace flushpoint {

REGISTER_COMPONENT(VoiceActPlayer);

void VoiceActPlayer::Describe(Type<VoiceActPlayer>& type) {
    type.Field("_cooldown", &VoiceActPlayer::_cooldown);
    type.Field("_voiceTracks", &VoiceActPlayer::_voiceTracks);
    type.Field("_subtitlePrefab", &VoiceActPlayer::_subtitlePrefab);
    type.Field("_languagesToPlayAudio", &VoiceActPlayer::_languagesToPlayAudio);
}

void VoiceActPlayer::WhenBound() {
    const Content& content = GetWorld().GetContent();
    for (const VoiceTrack& track : _voiceTracks) {
        if (!track.UseAudio) continue;
        // A missing recording is a fault at binding, not a surprise when the line is first asked
        // for.
        if (!content.Has(AssetKind::Sound, track.ClipName)) {
            throw Fault(Concat("there is no sound \"", track.ClipName, "\""));
        }
        // Any scene may ask for any line, so all of them are read with the first scene, never as one is spoken.
        content.NoteSoundNamed(track.ClipName);
    }
}

void VoiceActPlayer::WhenStarted() {
    // A scene load stops the voice and removes its panel with the scene, so the new scene may speak at once.
    GetWorld().OnSceneUnloaded.Attach(this, &VoiceActPlayer::Forget);
}

void VoiceActPlayer::Forget() {
    // A cooldown left running from the old scene would clear _playing in the middle of a new line.
    _coolingDown.Stop();
    _playing = false;
    _silenced = false;
    _currentSubtitle = nullptr;
    _currentSource = nullptr;
}

void VoiceActPlayer::Play(const std::string& trackName) {
    if (_silenced) return;
    // _playing covers the line and its pause: with a Lenght of 4 and a _cooldown of 2, at normal
    // game speed, a request at second 5 is dropped.
    if (_playing || _currentSubtitle) return;
    // A recording can outlast its panel, so the earlier one is stopped before the next line.
    if (_currentSource) _currentSource->Stop();
    const auto track = std::ranges::find(_voiceTracks, trackName, &VoiceTrack::ClipName);
    if (track == _voiceTracks.end()) return Log::Error("There is no track with name: " + trackName);

    const Localization& texts = GetWorld().GetLocalization();
    // In a language that is not listed, the line still shows its subtitles, without sound.
    if (track->UseAudio && std::ranges::count(_languagesToPlayAudio, texts.Language()) > 0) {
        Log::Debug("Play");
        _currentSource = SoundService::GetAudio(SoundService::PlaySound(track->ClipName));
    }
    _playing = true;
    _currentSubtitle = Instantiate(_subtitlePrefab);
    // Attached before Initialize, which starts the timer that raises this event.
    _currentSubtitle->OnSubtitlesEnded.Attach(this, [this] { _coolingDown = CoolDown(); });
    _currentSubtitle->Initialize(track->Avatar, texts.Text(track->PersonName), texts.Text(track->SubtitlesText),
                                 track->Lenght);
}

void VoiceActPlayer::ForcePlay(const std::string& trackName) {
    if (_silenced) return;
    _coolingDown.Stop();
    _playing = false;
    if (_currentSubtitle) _currentSubtitle->Stop();
    _currentSubtitle = nullptr;
    Play(trackName);
}

Routine VoiceActPlayer::CoolDown() {
    co_await RealDelay(_cooldown);
    _playing = false;
}

}  // namespace flushpoint
