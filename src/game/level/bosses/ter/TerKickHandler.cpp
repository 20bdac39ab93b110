#include "game/level/bosses/ter/TerCombatHandler.h"

namespace flushpoint {

/// Sits on the gunner's model and passes the kick clip's hit moment on.
class TerKickHandler : public Component {
public:
    static void Describe(Type<TerKickHandler>& type) {
        type.Field("_combatHandler", &TerKickHandler::_combatHandler);
        type.Method("Kick", &TerKickHandler::Kick);
    }

private:
    void Kick() { _combatHandler->Kick(); }

    Ref<TerCombatHandler> _combatHandler;
};

REGISTER_COMPONENT(TerKickHandler);

}  // namespace flushpoint
