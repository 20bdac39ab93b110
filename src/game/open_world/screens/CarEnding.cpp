#include "game/common/FightOutcome.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/services/garage/GarageLevelsHandler.h"
#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// How a car level ends. It is won when the car is home, and lost when the car dies (`CarDeathHandler` wrecks it).
/// By then every part of the fight has stood down: the super boss's beams, the drag hint. Either way the driver's
/// voice says nothing more. A win shows the win screen and counts the garage level as passed, once; a loss is the
/// death screen's, which the car's death brings, and pays nothing.
class CarEnding : public Component {
public:
    static void Describe(Type<CarEnding>& type) {
        type.Field("_agent", &CarEnding::_agent);
        type.Field("_winCanvasPrefab", &CarEnding::_winCanvasPrefab);
    }

private:
    void WhenStarted() override {
        // The car raises its arrival in every frame that it stands at home.
        ListenOnce(_agent->OnRouteBackCompleted,
                   [this] { FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Won); });
        Listen(FightOutcome::Of(*this).OnDecided, &CarEnding::Follow);
    }

    void Follow(FightOutcome::Verdict verdict) {
        if (VoiceActPlayer::Instance) VoiceActPlayer::Instance->Silence();
        if (verdict != FightOutcome::Verdict::Won) return;
        Instantiate(_winCanvasPrefab);
        if (GarageLevelsHandler::Instance) GarageLevelsHandler::Instance->HandleLevelPassed();
    }

    Ref<CarAgentHandler> _agent;
    Prefab<> _winCanvasPrefab;
};

REGISTER_COMPONENT(CarEnding);

}  // namespace flushpoint
