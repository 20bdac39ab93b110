#pragma once

#include "game/level/hero/PlayerAttacker.h"

namespace flushpoint {

class EnemyCombatHandler;

/// The hero's kicks and blocks on a route.
class PlayerCombatHandler : public PlayerAttacker {
public:
    static void Describe(Type<PlayerCombatHandler>& type);

    /// Ignored, not queued, during an attack or without a current enemy.
    void Attack(Ref<EnemyCombatHandler> enemy);
    /// There is no blocking during an attack.
    void Defend(bool defend) { _defending = defend && !_attacking && _canDefend; }
    /// Abilities hold the flag while their clips play.
    void SetAttacking(bool attacking) { _attacking = attacking; }
    void SetCanDefend(bool canDefend) { _canDefend = canDefend; }

    bool InCombatState() const { return _inCombatState; }
    void SetInCombatState(bool inCombat) { _inCombatState = inCombat; }
    Ref<EnemyCombatHandler> GetCurrentEnemy() const { return _currentEnemy; }
    void SetCurrentEnemy(Ref<EnemyCombatHandler> enemy) { _currentEnemy = enemy; }
    /// The one attacked last.
    Ref<EnemyCombatHandler> GetEnemy() const { return _enemy; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void DamageHandler();

    Ref<EnemyCombatHandler> _currentEnemy;
    Ref<EnemyCombatHandler> _enemy;
    bool _canDefend = true;
    bool _inCombatState = false;
};

}  // namespace flushpoint
