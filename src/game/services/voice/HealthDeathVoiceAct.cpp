/*
 * Links a HealthHandler's death event to a request for a voice line.
 */
#include "game/common/HealthHandler.h"
#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// Asks for a line at the first death.
class HealthDeathVoiceAct : public Component {
public:
    static void Describe(Type<HealthDeathVoiceAct>& type) {
        type.Field("_clipName", &HealthDeathVoiceAct::_clipName);
        type.Field("_health", &HealthDeathVoiceAct::_health);
    }

private:
    void WhenStarted() override {
        // Play drops a request made while another line shows or cools down. AttachOnce has used up
        // its one call by then, so a dropped line is not asked for again.
        _health->OnDeath.AttachOnce(this, [this] { VoiceActPlayer::Instance->Play(_clipName); });
    }

    std::string _clipName;
    Ref<HealthHandler> _health;
};

REGISTER_COMPONENT(HealthDeathVoiceAct);

}  // namespace flushpoint
