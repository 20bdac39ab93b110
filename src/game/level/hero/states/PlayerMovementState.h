#pragma once

#include "game/level/hero/states/PlayerState.h"

namespace flushpoint {

/// Walks to the nearest enemy or to the end of the route. Only this state hears a boss fight begin.
class PlayerMovementState : public PlayerState {
public:
    using PlayerState::PlayerState;

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void EnemyReachedHandler(Object& enemy);
    void BossFightStartedHandler();
    void DeathHandler();
};

}  // namespace flushpoint
