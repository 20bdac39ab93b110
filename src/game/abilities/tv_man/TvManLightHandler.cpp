/*
 * Switches the light and its visible beam together, so that one never shows without the other.
 */
#include "game/abilities/tv_man/TvManLightHandler.h"

#include "engine/effects/Light.h"

namespace flushpoint {

REGISTER_COMPONENT(TvManLightHandler);

void TvManLightHandler::Describe(Type<TvManLightHandler>& type) {
    type.Field("_light", &TvManLightHandler::_light);
    type.Field("_beam", &TvManLightHandler::_beam);
}

// TvManLightCombatHandler may call this every physics step, often with an unchanged value.
void TvManLightHandler::TurnLight(bool on) {
    _light->SetEnabled(on);
    _beam->SetActive(on);
}

}  // namespace flushpoint
