#include "engine/math/Random.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// The driver grumbles when the car is hit on the road; in a fight there are other things to say.
class VoiceActDamage : public Component {
public:
    static void Describe(Type<VoiceActDamage>& type) {
        type.Field("_clipNames", &VoiceActDamage::_clipNames);
        type.Field("_healthHandler", &VoiceActDamage::_healthHandler);
    }

private:
    void WhenStarted() override {
        _carAgentHandler = Self().GetInParent<CarAgentHandler>();
        Listen(_healthHandler->OnDamage, &VoiceActDamage::DamageHandler);
    }

    void DamageHandler(int) {
        if (_carAgentHandler && _carAgentHandler->IsInFightMode()) return;
        VoiceActPlayer::Instance->Play(GetRandom().Pick(_clipNames));
    }

    std::vector<std::string> _clipNames;
    Ref<HealthHandler> _healthHandler;
    Ref<CarAgentHandler> _carAgentHandler;
};

REGISTER_COMPONENT(VoiceActDamage);

}  // namespace flushpoint
