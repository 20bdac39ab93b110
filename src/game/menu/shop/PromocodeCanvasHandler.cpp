/*
 * Registers the promo code pop-up and the label that Initialize fills.
 */
#include "game/menu/shop/PromocodeCanvasHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(PromocodeCanvasHandler);

void PromocodeCanvasHandler::Describe(Type<PromocodeCanvasHandler>& type) {
    type.Field("_text", &PromocodeCanvasHandler::_text);
}

}  // namespace flushpoint
