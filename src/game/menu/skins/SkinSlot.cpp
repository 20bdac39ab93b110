/*
 * Registers the slot's fields and methods by name and carries out the equip action: `SkinsHandler`
 * receives the slot's skin name first, then the slot switches on its own equipped mark.
 */
#include "game/menu/skins/SkinSlot.h"

#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(SkinSlot);

void SkinSlot::Describe(Type<SkinSlot>& type) {
    type.Field("_skinName", &SkinSlot::_skinName);
    type.Field("_equipped", &SkinSlot::_equipped);
    type.Field("_locked", &SkinSlot::_locked);
    type.Method("Equip", &SkinSlot::Equip);
    type.Method("SetEquipped", &SkinSlot::SetEquipped);
    type.Method("SetLocked", &SkinSlot::SetLocked);
}

void SkinSlot::Equip() {
    SkinsHandler::Instance->SetEquippedSkin(_skinName);
    SetEquipped(true);
}

}  // namespace flushpoint
