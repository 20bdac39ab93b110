#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

struct VoiceTrack {
    static void Describe(Type<VoiceTrack>& type) {
        type.Field("Avatar", &VoiceTrack::Avatar);
        type.Field("PersonName", &VoiceTrack::PersonName);
        type.Field("UseAudio", &VoiceTrack::UseAudio);
        type.Field("ClipName", &VoiceTrack::ClipName);
        type.Field("Lenght", &VoiceTrack::Lenght);
        type.Field("SubtitlesText", &VoiceTrack::SubtitlesText);
    }

    Picture Avatar;
    LocalizedText PersonName;
    bool UseAudio = false;
    /// What requesters call it, and the name of its recording.
    std::string ClipName;
    /// How long its panel stays, in seconds.
    float Lenght = 0;
    LocalizedText SubtitlesText;
};

}  // namespace flushpoint
