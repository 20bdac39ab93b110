#pragma once

#include "game/level/bosses/BossCombatHandler.h"

namespace flushpoint {

class ParticleSystem;
class TerGrenadeSpawner;
class TerGunRecoil;

/// The gunner boss: bursts from two guns that cover stops, reloads that may bring grenades, and a kick at close range.
class TerCombatHandler : public BossCombatHandler {
public:
    static void Describe(Type<TerCombatHandler>& type);

    bool GetPlayerInKickRange() const { return _inKickRange; }
    bool GetOnReload() const { return _onReload; }
    void Kick();

private:
    void WhenStarted() override { PlayMuzzleFlash(false); }
    void HandleAttack() override;
    void DeathHandler() override;
    Routine Attack(CancellationToken token) override;
    Routine Burst(CancellationToken token);
    void HandleReloadTimer();
    /// Also remembers the answer.
    bool PlayerInKickRange();
    void PlayMuzzleFlash(bool play);
    void RotateGunToPlayer(Object& gun) const;
    void Shoot(bool leftSide);
    /// Gives whether the shot met anything on the layers.
    bool Strike(const Object& gun, float range, LayerMask layers, int damage);

    Ref<TerGrenadeSpawner> _grenadeSpawner;
    float _grenadeSpawnChance = 0;
    Prefab<> _hitPrefab;
    LayerMask _playerLayerMask;
    LayerMask _obstacleLayerMask;
    /// Left and right. The barrels point along -z.
    Ref<Object> _gun1;
    Ref<Object> _gun2;
    float _shootTime = 0;
    float _shootDelay = 0;
    float _reloadTime = 0;
    /// One physics step's worth of this is turned each frame.
    float _gunsRotationSpeed = 0;
    float _maxGunRotationAngle = 30;
    Vec3 _playerOffsetTarget{0};
    std::vector<Ref<ParticleSystem>> _shootParticles;
    float _maxCastDistance = 0;
    float _kickRange = 0;
    int _kickDamageMultiplier = 0;
    std::vector<Ref<TerGunRecoil>> _recoils;
    float _firstAttackDelay = 0;
    Prefab<> _hideCanvasPrefab;

    bool _inKickRange = false;
    bool _onReload = false;
    PeriodicTimer _reloadTimer;
    bool _shooting = false;
    bool _grenadeTrigger = false;
    bool _firstAttack = false;
};

}  // namespace flushpoint
