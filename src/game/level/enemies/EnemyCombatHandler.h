#pragma once

#include "game/level/enemies/Opponent.h"

namespace flushpoint {

/// A regular enemy: it winds up and strikes on a fixed period, and reels when the hero hits it.
class EnemyCombatHandler : public Opponent {
public:
    static void Describe(Type<EnemyCombatHandler>& type);

    /// The hero's own blows come this way; abilities go to the health directly, and knock nothing back.
    void ReceiveDamage(int damage, DamageSource source = {});

    /// A strike's wind-up begins.
    Event<> OnAttack;
    Event<> OnInitialized;

protected:
    void OnInitializedHandler() override;
    void StartFight() override { Attack(AttackToken()); }
    void DeathHandler() override;
    /// Whether the attack loop runs in this physics step.
    virtual bool IsLooping() const { return _attack; }
    virtual bool CanBeKnockedBack() const { return _attack; }
    virtual void HandleAttack();
    virtual Routine Attack(CancellationToken token);
    /// The sound and the blockable damage of a strike.
    void LandStrike();
    /// The first strike that lands sets the loop going.
    void BeginLoop();

    float _attackPrepareDelay = 0;
    bool _firstAttack = false;
    bool _dead = false;

private:
    void EachPhysicsStep() override;
    Routine ApplyPunchThrowback();

    float _throwbackAnimationSpeed = 0;
    /// In the enemy's own axes.
    Vec3 _throwbackOffset{0};
    float _stunDelay = 0;
    std::vector<SoundName> _grobbelKickSounds{"grobbel_kick", "grobbel_kick2"};
    bool _punchThrowback = false;
};

}  // namespace flushpoint
