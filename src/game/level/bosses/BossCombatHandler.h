#pragma once

#include "game/level/enemies/Opponent.h"

namespace flushpoint {

class BossMapMiddlePoint;
class BossTimerHandler;
class EnemyCombatHandler;

/// The frame of every arena boss: it walks up to the hero, opens the fight, and runs its attack step until it dies.
class BossCombatHandler : public Opponent {
public:
    static void Describe(Type<BossCombatHandler>& type);

    void ReceiveDamage(int damage, DamageSource source = {}) { _healthHandler->ApplyDamage(damage, source); }
    /// Empty for a boss that is beaten by damage.
    Ref<BossTimerHandler> GetTimer() const { return _timer; }
    /// The hero goes for these first.
    const std::vector<Ref<EnemyCombatHandler>>& GetSummons() const { return _summons; }

    /// Whether the hero attacks it at all.
    bool Damageable = false;

    Event<> OnDeath;
    Event<> OnFightStarted;

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void OnTargetReachedHandler() override;
    void DeathHandler() override;
    /// Runs every frame of the fight. By default it starts `Attack` once a period.
    virtual void HandleAttack();
    virtual Routine Attack(CancellationToken token) = 0;
    void MoveToFreezePoint();

    float _moveToFreezePointSpeed = 0;
    /// Glides to the middle of the arena.
    bool _freezeOnPoint = false;
    Ref<BossTimerHandler> _timer;
    std::vector<Ref<EnemyCombatHandler>> _summons;
    Ref<BossMapMiddlePoint> _freezePoint;

private:
    void StartFight() override;
};

}  // namespace flushpoint
