#pragma once

#include "game/level/hero/PlayerAttacker.h"

namespace flushpoint {

class BossCombatHandler;
class CapsuleCollider;
class EnemyCombatHandler;

/// The hero's automatic attacks in an arena: on the boss's summons while there are any, else on the boss.
class PlayerBossCombatHandler : public PlayerAttacker {
public:
    static void Describe(Type<PlayerBossCombatHandler>& type);

    void StartBossFight(BossCombatHandler& boss);
    /// Starts an attack if none runs and the target is in reach.
    void Attack(BossCombatHandler& boss);
    void Defend(bool defend) { _defending = defend; }
    void SetColider(bool enabled);

    Ref<BossCombatHandler> GetBoss() const { return _boss; }
    void SetCurrentBoss(Ref<BossCombatHandler> boss) { _boss = boss; }
    /// The summon being attacked.
    Ref<EnemyCombatHandler> GetEnemy() const { return _currentTarget; }
    /// The reach toward a boss; toward a summon it is half of this.
    float GetDistanceToAttack() const { return _distanceToAttack; }

    Event<> OnBossFightStarted;

private:
    void WhenStarted() override;
    void BossHitHandler();
    void SummonHitHandler();

    float _distanceToAttack = 0;
    Ref<CapsuleCollider> _collider;
    Ref<BossCombatHandler> _boss;
    Ref<EnemyCombatHandler> _currentTarget;
};

}  // namespace flushpoint
