/*
 * Takes its whole behaviour from SpellButton, and only binds the inherited press and reset to the
 * method names that content uses.
 */
#include "game/abilities/SpellButton.h"

namespace flushpoint {

/// The pumpkin bomb's button.
class PumpkinAgentPumpkinAttack : public SpellButton {
public:
    static void Describe(Type<PumpkinAgentPumpkinAttack>& type) {
        type.Inherit<SpellButton>();
        type.Method("CastRandomSpell", &PumpkinAgentPumpkinAttack::Press);
        type.Method("ResetSpellTrigger", &PumpkinAgentPumpkinAttack::ResetCast);
    }
};

REGISTER_COMPONENT(PumpkinAgentPumpkinAttack);

}  // namespace flushpoint
