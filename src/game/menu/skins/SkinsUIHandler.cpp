#include "game/menu/skins/SkinSlot.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

/// Marks the equipped hero and the locked ones as the skins screen opens.
class SkinsUIHandler : public Component {
public:
    static void Describe(Type<SkinsUIHandler>& type) { type.Field("_skinSlots", &SkinsUIHandler::_skinSlots); }

private:
    void WhenStarted() override {
        const SkinsHandler& skins = *SkinsHandler::Instance;
        for (const Ref<SkinSlot>& slot : _skinSlots) {
            slot->SetEquipped(slot->GetName() == skins.GetEquippedSkinID());
            slot->SetLocked(!skins.IsSkinBought(slot->GetName()));
        }
    }

    std::vector<Ref<SkinSlot>> _skinSlots;
};

REGISTER_COMPONENT(SkinsUIHandler);

}  // namespace flushpoint
