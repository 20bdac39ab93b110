#pragma once

#include "game/common/Service.h"

namespace flushpoint {

class CarAgentHandler;

/// Remembers across scene loads that the car died, and has the next car that loads start at its checkpoint.
class CarCheckpointRespawner : public Service<CarCheckpointRespawner> {
public:
    static void Describe(Type<CarCheckpointRespawner>&) {}

    void Respawn() { _respawn = true; }

private:
    void WhenStarted() override;
    void SceneLoadedHandler();

    bool _respawn = false;
    Ref<CarAgentHandler> _car;
};

}  // namespace flushpoint
