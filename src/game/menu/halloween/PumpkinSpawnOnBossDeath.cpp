/*
 * Listens for the death event of the health handler on its own object, then adds a pumpkin and
 * spawns a canvas.
 */
#include "game/common/HealthHandler.h"
#include "game/menu/halloween/PumpkinWalletHandler.h"

namespace flushpoint {

/// Pays one pumpkin when the boss on its object dies.
class PumpkinSpawnOnBossDeath : public Component {
public:
    static void Describe(Type<PumpkinSpawnOnBossDeath>& type) {
        type.Field("_canvasPrefab", &PumpkinSpawnOnBossDeath::_canvasPrefab);
    }

private:
    void WhenStarted() override {
        _healthHandler = Self().Get<HealthHandler>();
        _healthHandler->OnDeath.AttachOnce(this, &PumpkinSpawnOnBossDeath::DeathHandler);
    }

    void DeathHandler() {
        // Paid before the canvas is spawned, so whatever the canvas reads as it appears already
        // includes this pumpkin.
        PumpkinWalletHandler::Instance->AddOne();
        Instantiate(_canvasPrefab);
    }

    Prefab<> _canvasPrefab;
    Ref<HealthHandler> _healthHandler;
};

REGISTER_COMPONENT(PumpkinSpawnOnBossDeath);

}  // namespace flushpoint
