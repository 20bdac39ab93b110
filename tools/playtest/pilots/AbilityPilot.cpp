#include "playtest/Hands.h"
#include "playtest/Pilot.h"

namespace flushpoint {

/// Uses the hero's abilities whenever it stands before an enemy. The kicking and blocking are another pilot's.
class AbilityPilot : public Pilot {
    bool Applies(World& world) override {
        const std::optional<Sight::Hero> hero = See().SeeHero(world);
        return hero && hero->fighting && !hero->striking;
    }

    // A button that is cooling, or that the hero lacks, is out of reach; a person's hands reach a button only once
    // it has shown for a reaction time.
    void Act(World&, Hands& hands) override {
        if (!hands.Tap("FirstAbility")) hands.Tap("SecondAbility");
    }
};

REGISTER_PILOT(AbilityPilot);

}  // namespace flushpoint
