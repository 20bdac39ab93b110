#include "game/abilities/SpellButton.h"

namespace flushpoint {

/// The bat's button. Docking its canvas is left to an `AdditionInputCanvas`.
class PumpkinAgentBatAttackHandler : public SpellButton {
public:
    static void Describe(Type<PumpkinAgentBatAttackHandler>& type) {
        type.Inherit<SpellButton>();
        type.Method("CastBatSpell", &PumpkinAgentBatAttackHandler::Press);
        type.Method("ResetBatSpellTrigger", &PumpkinAgentBatAttackHandler::ResetCast);
    }

private:
    bool DocksCanvas() const override { return false; }
};

REGISTER_COMPONENT(PumpkinAgentBatAttackHandler);

}  // namespace flushpoint
