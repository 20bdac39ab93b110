/*
 * Waits for the death event of the health handler it is given and then creates the death screen.
 */
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Shows the death screen, once.
class DeathCanvasInstantiator : public Component {
public:
    static void Describe(Type<DeathCanvasInstantiator>& type) {
        type.Field("_deathCanvasPrefab", &DeathCanvasInstantiator::_deathCanvasPrefab);
        type.Field("_player", &DeathCanvasInstantiator::_player);
    }

private:
    void WhenStarted() override {
        // AttachOnce limits this to the first death, so a repeated event cannot stack a second
        // screen.
        _player->OnDeath.AttachOnce(this, [this] { Instantiate(_deathCanvasPrefab); });
    }

    Prefab<> _deathCanvasPrefab;
    Ref<HealthHandler> _player;
};

REGISTER_COMPONENT(DeathCanvasInstantiator);

}  // namespace flushpoint
