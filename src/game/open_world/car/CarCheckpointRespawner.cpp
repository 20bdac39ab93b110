#include "game/open_world/car/CarCheckpointRespawner.h"

#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(CarCheckpointRespawner);

void CarCheckpointRespawner::WhenStarted() {
    GetWorld().OnSceneLoaded.Attach(this, &CarCheckpointRespawner::SceneLoadedHandler);
}

void CarCheckpointRespawner::SceneLoadedHandler() {
    if (!_respawn) return;
    // The flag waits through scenes without a car, such as the main menu.
    _car = GetWorld().Find<CarAgentHandler>(true);
    if (!_car) return;
    _car->RespawnOnCheckPoint();
    _respawn = false;
}

}  // namespace flushpoint
