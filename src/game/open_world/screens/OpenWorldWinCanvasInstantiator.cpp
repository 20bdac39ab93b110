#include "game/common/FightOutcome.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/services/garage/GarageLevelsHandler.h"

namespace flushpoint {

/// Shows the win screen when the car is home, and counts the garage level as passed, once.
class OpenWorldWinCanvasInstantiator : public Component {
public:
    static void Describe(Type<OpenWorldWinCanvasInstantiator>& type) {
        type.Field("_agent", &OpenWorldWinCanvasInstantiator::_agent);
        type.Field("_winCanvasPrefab", &OpenWorldWinCanvasInstantiator::_winCanvasPrefab);
    }

private:
    // The car raises its arrival in every frame that it stands at home.
    void WhenStarted() override { ListenOnce(_agent->OnRouteBackCompleted, &OpenWorldWinCanvasInstantiator::Spawn); }

    void Spawn() {
        if (!FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Won)) return;
        Instantiate(_winCanvasPrefab);
        if (GarageLevelsHandler::Instance) GarageLevelsHandler::Instance->HandleLevelPassed();
    }

    Ref<CarAgentHandler> _agent;
    Prefab<> _winCanvasPrefab;
};

REGISTER_COMPONENT(OpenWorldWinCanvasInstantiator);

}  // namespace flushpoint
