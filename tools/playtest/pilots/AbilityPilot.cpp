#include "game/level/hero/PlayerCombatHandler.h"
#include "playtest/Hands.h"
#include "playtest/Pilot.h"

namespace flushpoint {

/// Uses the hero's abilities whenever it stands before an enemy. The kicking and blocking are another pilot's.
class AbilityPilot : public Pilot {
    bool Applies(World& world) override {
        const Ref<PlayerCombatHandler> hero = world.Find<PlayerCombatHandler>();
        return hero && hero->GetCurrentEnemy() && !hero->IsAttacking();
    }

    // A button that is cooling, or that the hero lacks, is out of reach.
    void Act(World&, Hands& hands) override {
        if (!hands.Tap("FirstAbility")) hands.Tap("SecondAbility");
    }
};

REGISTER_PILOT(AbilityPilot);

}  // namespace flushpoint
