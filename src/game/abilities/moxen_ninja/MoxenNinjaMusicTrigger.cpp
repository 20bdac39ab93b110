#include "game/abilities/moxen_ninja/MoxenNinjaMusicHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerCombatHandler.h"

namespace flushpoint {

/// Puts the ninja's tune in place of the level's. A model on display in the menu stays quiet. The level's music is
/// stopped rather than left under the tune: both are whole songs with their own beat and melody, and played at once
/// they clash for the whole level.
class MoxenNinjaMusicTrigger : public Component {
    void WhenStarted() override {
        const Ref<PlayerCombatHandler> hero = GetWorld().Find<PlayerCombatHandler>();
        if (!hero) return;
        hero->Self().Get<PlayerBehaviour>()->StopBackgroundSound();
        GetWorld().Find<MoxenNinjaMusicHandler>()->Play();
    }
};

REGISTER_COMPONENT(MoxenNinjaMusicTrigger);

}  // namespace flushpoint
