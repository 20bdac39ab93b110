#include "game/common/HealthBarHandler.h"
#include "game/level/hero/PlayerVisualsLoader.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

/// Hangs the health bar on the model, for skins whose model leaves the hero's spot.
class HealthBarTransferer : public Component {
public:
    static void Describe(Type<HealthBarTransferer>& type) {
        type.Field("_visualSpawner", &HealthBarTransferer::_visualSpawner);
        type.Field("_healthBar", &HealthBarTransferer::_healthBar);
    }

private:
    void WhenCreated() override {
        ListenOnce(_visualSpawner->OnVisualsSpawnedTransform, [this](Object& model) {
            if (EquippedSkin().TransferHealthBar) _healthBar->Self().SetParent(model);
        });
    }

    Ref<PlayerVisualsLoader> _visualSpawner;
    Ref<HealthBarHandler> _healthBar;
};

REGISTER_COMPONENT(HealthBarTransferer);

}  // namespace flushpoint
