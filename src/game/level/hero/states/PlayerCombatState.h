#pragma once

#include "game/level/hero/states/PlayerState.h"

namespace flushpoint {

class EnemyCombatHandler;

/// A melee with one enemy, and the pause after its death.
class PlayerCombatState : public PlayerState {
public:
    PlayerCombatState(PlayerStateMachine& machine, EnemyCombatHandler& enemy);

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void FightButtonHandler();
    void EnemyDeadHandler();
    void DeathHandler();
    void StopFighting();

    Ref<EnemyCombatHandler> _enemy;
    Ref<HealthHandler> _enemyHealth;
    bool _delayActive = false;
    float _delayTime = 0;
    bool _enemyDead = false;
};

}  // namespace flushpoint
