#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// Lets a clip or a button force a line.
class GManStartVoiceAct : public Component {
public:
    static void Describe(Type<GManStartVoiceAct>& type) {
        type.Field("_clipName", &GManStartVoiceAct::_clipName);
        type.Method("Play", &GManStartVoiceAct::Play);
    }

private:
    void Play() { VoiceActPlayer::Instance->ForcePlay(_clipName); }

    std::string _clipName;
};

REGISTER_COMPONENT(GManStartVoiceAct);

}  // namespace flushpoint
