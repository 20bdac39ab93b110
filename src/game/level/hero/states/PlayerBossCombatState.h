#pragma once

#include "game/level/hero/states/PlayerState.h"

namespace flushpoint {

class BossCombatHandler;

/// The arena: the joystick moves the hero, who attacks by itself whenever it stands still.
class PlayerBossCombatState : public PlayerState {
public:
    PlayerBossCombatState(PlayerStateMachine& machine, BossCombatHandler& boss);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void Turn();
    void BossDeadHandler();
    void DeathHandler();

    Ref<BossCombatHandler> _bossCombatHandler;
};

}  // namespace flushpoint
