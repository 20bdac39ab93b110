/*
 * Spawns the equipped skin's model at the start and announces it through two events.
 */
#include "game/level/hero/PlayerVisualsLoader.h"

#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(PlayerVisualsLoader);

void PlayerVisualsLoader::Describe(Type<PlayerVisualsLoader>& type) {
    type.Field("_parent", &PlayerVisualsLoader::_parent);
}

void PlayerVisualsLoader::WhenStarted() {
    _visuals = Instantiate(EquippedSkin().SkinPrefab, *_parent);
    _visuals->SetSiblingIndex(0);
    // _visuals is set before this, because listeners call GetVisuals() while the event runs.
    OnVisualsSpawned.Raise();
    OnVisualsSpawnedTransform.Raise(*_visuals);
}

}  // namespace flushpoint
