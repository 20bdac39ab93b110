/*
 * Hands three calls, bound by name, on to the fight handler: the strike flag goes up, the hit is
 * tried, and the flag comes down with an event for whoever waits on the strike's end.
 */
#include "game/open_world/characters/OpenWorldFightHandler.h"

namespace flushpoint {

/// Lets a character's attack clip mark the strike under way and land its hit.
class OpenWorldFightTrigger : public Component {
public:
    static void Describe(Type<OpenWorldFightTrigger>& type) {
        type.Field("_fightHandler", &OpenWorldFightTrigger::_fightHandler);
        type.Method("SetAttackingTrue", &OpenWorldFightTrigger::SetAttackingTrue);
        type.Method("Attack", &OpenWorldFightTrigger::Attack);
        type.Method("SetAttackingFalse", &OpenWorldFightTrigger::SetAttackingFalse);
    }

    Event<> OnAttackEnded;

private:
    void SetAttackingTrue() { _fightHandler->SetAttacking(true); }
    void Attack() { _fightHandler->TriggerAttack(); }
    void SetAttackingFalse() {
        _fightHandler->SetAttacking(false);
        // The flag is already down here, so a listener that asks the handler whether it is
        // attacking gets false.
        OnAttackEnded.Raise();
    }

    Ref<OpenWorldFightHandler> _fightHandler;
};

REGISTER_COMPONENT(OpenWorldFightTrigger);

}  // namespace flushpoint
