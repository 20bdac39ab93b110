#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// For trying out later content: put it on a button to raise the player level.
class TestAddLevelButton : public Component {
public:
    static void Describe(Type<TestAddLevelButton>& type) { type.Method("Press", &TestAddLevelButton::Press); }

private:
    void Press() { PlayerStatsHandler::Instance->UpgradeLevel(); }
};

REGISTER_COMPONENT(TestAddLevelButton);

}  // namespace flushpoint
