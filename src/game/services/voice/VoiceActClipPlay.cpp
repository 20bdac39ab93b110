#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// Forces a line as soon as it is created.
class VoiceActClipPlay : public Component {
public:
    static void Describe(Type<VoiceActClipPlay>& type) { type.Field("_clipName", &VoiceActClipPlay::_clipName); }

private:
    void WhenCreated() override { VoiceActPlayer::Instance->ForcePlay(_clipName); }

    std::string _clipName;
};

REGISTER_COMPONENT(VoiceActClipPlay);

}  // namespace flushpoint
