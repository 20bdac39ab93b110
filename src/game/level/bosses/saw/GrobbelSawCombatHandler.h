#pragma once

#include "game/level/bosses/BossCombatHandler.h"

namespace flushpoint {

class GrobbelSawTipHandler;
class ParticleSystem;

/// Backs off, chases the hero with a beam, charges with its saw, and then has to cool down: the hero's chance to hit.
class GrobbelSawCombatHandler : public BossCombatHandler {
public:
    static void Describe(Type<GrobbelSawCombatHandler>& type);

    bool GetOnCooldown() const { return _onCooldown; }
    bool GetReceivedFirstDamage() const { return _receivedFirstDamage; }

    /// The first rest has begun, which lasts until the hero has landed a hit.
    Event<> OnTipSpawned;

private:
    void WhenStarted() override;
    void WhenDisabled() override { CancelAttack(); }
    void HandleAttack() override;
    void HandleSaw();
    void HandleSmoke();
    void Rest();
    void EndRest();
    void DamageHandler() { _receivedFirstDamage = true; }

    Routine Attack(CancellationToken token) override;
    Routine FireAtPlayer(CancellationToken token);
    Routine Aim(CancellationToken token);
    Routine BackOff(CancellationToken token);
    Routine SweepBeam(CancellationToken token);
    void ShowBeam(Vec3 target);
    void CastBeam(Vec3 target);
    Routine MoveTowardPlayer(CancellationToken token);
    void TiltSaw(float pitch);

    /// A frame, not a second.
    float _attackMovingSpeed = 0;
    Vec3 _sawCastOffset{0};
    float _sawCastRadius = 0;
    LayerMask _playerLayerMask;
    LayerMask _mapLayerMask;
    float _sawDamageDelay = 0;
    /// How long it takes to line up the charge.
    float _sawAttackDelay = 0;
    Ref<ParticleSystem> _smokeParticle;
    float _smokeActivationCooldownPercent = 0;
    Prefab<GrobbelSawTipHandler> _tipPrefab;
    Ref<Object> _grobbelSawObject;
    Ref<Object> _trail;
    Prefab<> _fireAtPlayerEffect;
    std::vector<Ref<Object>> _firePoints;
    /// Each is one unit long along its z, and is stretched to the beam's target.
    std::vector<Ref<Object>> _fireEffect;
    Prefab<ParticleSystem> _impactEffect;
    float _retreatDistance = 5;
    float _minDistanceToWall = 2;
    float _aimDuration = 1.5f;
    float _fireDuration = 5;
    float _initialOffset = 2;
    float _fireTargetMoveSpeed = 5;

    bool _onCooldown = true;
    bool _attacking = false;
    /// The saw and the beam share it.
    PeriodicTimer _sawAttackDelayTimer;
    bool _firstAttack = true;
    bool _receivedFirstDamage = false;
    bool _tipSpawned = false;
};

}  // namespace flushpoint
