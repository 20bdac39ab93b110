/*
 * Shows the red zone from the boss's `OnTipSpawned` event until the boss reports its first damage.
 * The start is an event and the end is polled, with `_showing` joining the two.
 */
#include "engine/animation/Animator.h"
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"

namespace flushpoint {

/// Marks the ground that the saw reaches, for as long as the tip shows.
class GrobbelSawRedZoneHandler : public Component {
public:
    static void Describe(Type<GrobbelSawRedZoneHandler>& type) {
        type.Field("_animator", &GrobbelSawRedZoneHandler::_animator);
        type.Field("_combatHandler", &GrobbelSawRedZoneHandler::_combatHandler);
        type.Parameter("_showBool", &GrobbelSawRedZoneHandler::_showBool, &GrobbelSawRedZoneHandler::_animator);
    }

private:
    void WhenStarted() override {
        ListenOnce(_combatHandler->OnTipSpawned, [this] { Show(true); });
    }

    void EachFrame() override {
        // A hit landed before the tip appeared counts as well: the zone is then hidden again at
        // the next check. `_showing` keeps the animator from being told more than once.
        if (_showing && _combatHandler->GetReceivedFirstDamage()) Show(false);
    }

    void Show(bool showing) {
        _showing = showing;
        _animator->SetBool(_showBool, showing);
    }

    Ref<Animator> _animator;
    std::string _showBool = "Trigger";
    Ref<GrobbelSawCombatHandler> _combatHandler;
    bool _showing = false;
};

REGISTER_COMPONENT(GrobbelSawRedZoneHandler);

}  // namespace flushpoint
