#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// Asks for a line as soon as it is created.
class VoiceActPlayFunction : public Component {
public:
    static void Describe(Type<VoiceActPlayFunction>& type) {
        type.Field("_clipName", &VoiceActPlayFunction::_clipName);
    }

private:
    void WhenCreated() override { VoiceActPlayer::Instance->Play(_clipName); }

    std::string _clipName;
};

REGISTER_COMPONENT(VoiceActPlayFunction);

}  // namespace flushpoint
