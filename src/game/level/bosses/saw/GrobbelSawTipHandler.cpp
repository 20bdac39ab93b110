/*
 * Polls the boss handed over by `Initialize` and plays the tip out once the first hit has landed.
 */
#include "game/level/bosses/saw/GrobbelSawTipHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(GrobbelSawTipHandler);

void GrobbelSawTipHandler::Describe(Type<GrobbelSawTipHandler>& type) {
    type.Field("_animator", &GrobbelSawTipHandler::_animator);
    type.Parameter("_outBool", &GrobbelSawTipHandler::_outBool, &GrobbelSawTipHandler::_animator);
}

void GrobbelSawTipHandler::EachFrame() {
    // Until `Initialize` is called there is no boss to ask.
    if (_combatHandler && _combatHandler->GetReceivedFirstDamage()) _animator->SetBool(_outBool, true);
}

}  // namespace flushpoint
