#include "game/level/bosses/BossCombatHandler.h"

namespace flushpoint {

/// The scientist's frame only walks up and dies: `ScientistAttackHandler` does the fighting.
class GrobbelScientistTwoCombatHandler : public BossCombatHandler {
public:
    static void Describe(Type<GrobbelScientistTwoCombatHandler>& type) { type.Inherit<BossCombatHandler>(); }

private:
    void HandleAttack() override {}
    Routine Attack(CancellationToken) override { return {}; }
};

REGISTER_COMPONENT(GrobbelScientistTwoCombatHandler);

}  // namespace flushpoint
