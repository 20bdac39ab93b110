#include "game/common/Targets.h"
#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// Speaks a line the first time something enters a box by the road. Once the level is decided the voice says
/// nothing more, so a wheel of the wreck that flies into one is not heard.
class VoiceActCarTrigger : public Component {
public:
    static void Describe(Type<VoiceActCarTrigger>& type) {
        type.Field("_clipName", &VoiceActCarTrigger::_clipName);
        type.Field("_boxCast", &VoiceActCarTrigger::_boxCast);
        type.Field("_castLayer", &VoiceActCarTrigger::_castLayer);
    }

private:
    void EachFrame() override {
        if (_played || OverlapBoxOf(*_boxCast, _castLayer).empty()) return;
        _played = true;
        VoiceActPlayer::Instance->ForcePlay(_clipName);
    }

    std::string _clipName;
    Ref<BoxCollider> _boxCast;
    LayerMask _castLayer;
    bool _played = false;
};

REGISTER_COMPONENT(VoiceActCarTrigger);

}  // namespace flushpoint
