#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Shows the death screen a while after the car is blown apart, so that the player sees it happen.
class DeathCanvasInstantiatoropenWorld : public Component {
public:
    static void Describe(Type<DeathCanvasInstantiatoropenWorld>& type) {
        type.Field("_deathCanvasPrefab", &DeathCanvasInstantiatoropenWorld::_deathCanvasPrefab);
        type.Field("_player", &DeathCanvasInstantiatoropenWorld::_player);
        type.Field("_delay", &DeathCanvasInstantiatoropenWorld::_delay);
    }

private:
    void WhenStarted() override { Listen(_player->OnDeath, &DeathCanvasInstantiatoropenWorld::Spawn); }

    Routine Spawn() {
        // A kill of the wreck raises the death again; one screen is enough.
        _player->OnDeath.Detach(this, &DeathCanvasInstantiatoropenWorld::Spawn);
        float t = 0;
        while (t < _delay) {
            co_await NextFrame();
            t += DeltaTime();
        }
        Instantiate(_deathCanvasPrefab);
    }

    Prefab<> _deathCanvasPrefab;
    Ref<HealthHandler> _player;
    float _delay = 0;
};

REGISTER_COMPONENT(DeathCanvasInstantiatoropenWorld);

}  // namespace flushpoint
