#pragma once

#include "game/level/hero/AttackAnimatorHandler.h"
#include "game/level/hero/PlayerVisualsLoader.h"

namespace flushpoint {

/// What the melee and the arena combat share: an attack holds a flag up for a while, and the model's clip lands it.
class PlayerAttacker : public Component {
public:
    static void Describe(Type<PlayerAttacker>& type);

    bool IsAttacking() const { return _attacking; }
    bool IsDefending() const { return _defending; }
    void StartAttackDelay();
    float GetAttackDelay() const { return _attackDelay; }
    float GetRotationToEnemySpeed() const { return _rotationToEnemySpeed; }
    void SetDamage(int damage) { _damage = damage; }
    void PlayAttackSound();

    Event<> OnAttack;

protected:
    /// Only there once the model has been spawned.
    AttackAnimatorHandler& ModelAttacks() const { return *_visualsLoader->GetVisuals()->Get<AttackAnimatorHandler>(); }

    Ref<PlayerVisualsLoader> _visualsLoader;
    float _attackDelay = 0;
    bool _attacking = false;
    bool _defending = false;
    int _damage = 0;

private:
    void EachFrame() override;

    float _rotationToEnemySpeed = 0;
    bool _attackDelayTimerActive = false;
    float _attackDelayTime = 0;
    SoundName _soundKick1 = "agents_kick1";
    SoundName _soundKick2 = "agents_kick2";
};

}  // namespace flushpoint
