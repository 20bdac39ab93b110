/*
 * Clears out whatever hangs under `_parent` and instantiates the prefab of the equipped skin
 * there. It does so on start, and again whenever `UpdateVisual` is called through its registered
 * name.
 */
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

/// Puts the equipped hero on display.
class PlayerVisualSpawner : public Component {
public:
    static void Describe(Type<PlayerVisualSpawner>& type) {
        type.Field("_parent", &PlayerVisualSpawner::_parent);
        type.Method("UpdateVisual", &PlayerVisualSpawner::UpdateVisual);
    }

private:
    void WhenStarted() override { UpdateVisual(); }

    void UpdateVisual() {
        for (Object* shown : _parent->Children()) shown->Destroy();
        Instantiate(EquippedSkin().SkinPrefab, *_parent);
    }

    Ref<Object> _parent;
};

REGISTER_COMPONENT(PlayerVisualSpawner);

}  // namespace flushpoint
