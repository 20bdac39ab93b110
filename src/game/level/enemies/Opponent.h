#pragma once

#include "game/common/PeriodicTimer.h"
#include "game/level/enemies/EnemyMeshProvider.h"
#include "game/level/enemies/EnemyMovementHandler.h"

namespace flushpoint {

/// What enemies and bosses share: they are bound to the hero, fight once they have reached it, and stop when they die.
class Opponent : public Component {
public:
    static void Describe(Type<Opponent>& type);

    HealthHandler& GetHealthHandler() const { return *_healthHandler; }
    EnemyMeshProvider& GetMeshProvider() const { return *_meshProvider; }
    Ref<PlayerBehaviour> GetPlayer() const { return _player; }
    int GetDamage() const { return _damage; }
    void SetDamage(int damage) { _damage = damage; }

    /// Turns about the vertical, by one frame's or one physics step's worth.
    void RotateToPlayer();
    /// Calls off the attacks under way, and stops new ones from coming.
    virtual void CancelAttack();

protected:
    void WhenCreated() override;
    virtual void OnInitializedHandler();
    virtual void OnTargetReachedHandler();
    virtual void StartFight() = 0;
    virtual void DeathHandler();
    /// Has `OnTargetReachedHandler` run the next time the hero is reached.
    void AwaitTarget();
    CancellationToken AttackToken() const { return _attackCancellationTokenSource.Token(); }

    Ref<HealthHandler> _healthHandler;
    Ref<EnemyMeshProvider> _meshProvider;
    Ref<EnemyMovementHandler> _movementHandler;
    float _attackDelay = 1;
    int _damage = 0;
    Ref<Collider> _collider;
    float _rotationToPlayerSpeed = 0;
    CancellationSource _attackCancellationTokenSource;
    /// Whether attacks keep coming.
    bool _attack = false;
    PeriodicTimer _attackCooldownTime;
    Ref<PlayerBehaviour> _player;
};

}  // namespace flushpoint
