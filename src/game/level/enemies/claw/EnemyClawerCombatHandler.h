#pragma once

#include "game/level/enemies/EnemyCombatHandler.h"

namespace flushpoint {

class NavMeshAgent;
class TempInputCanvas;

/// Every few strikes it swings a claw. Unless the hero blocks, it holds and squeezes until the player taps free.
class EnemyClawerCombatHandler : public EnemyCombatHandler {
public:
    static void Describe(Type<EnemyClawerCombatHandler>& type);

    /// The moment of the swing at which it is decided whether the claw catches.
    void CheckAttackClaw();

    Event<> OnAttackStart;
    Event<> OnAttackSucceed;
    Event<> OnAttackFailed;
    Event<> OnAttackEnded;
    Event<> OnAttackClawInitiated;

private:
    void WhenDisabled() override;
    void DeathHandler() override;
    Routine Attack(CancellationToken token) override;
    Routine AttackClaw();
    Routine HoldPlayer(Quat facing);
    Routine ReturnPlayer(Vec3 position, Quat facing);
    Routine Cooldown();
    void MovePlayerToward(Vec3 goal, float step);
    void RemoveCanvas();
    void LetGo();

    Prefab<TempInputCanvas> _inputCanvasPrefab;
    Vec3 _playerOffset{0};
    Ref<Object> _playerPosition;
    /// Times the length of a physics step, once a frame.
    float _playerClawMoveSpeed = 0;
    /// A distance per frame.
    float _playerReturnSpeed = 0;
    int _attacksToClaw = 0;
    Ref<NavMeshAgent> _agent;
    float _cooldown = 0;
    /// How much each squeeze adds to the one before, as a share.
    float _persentDamagePerSecondScale = 0;

    Routine _clawAttack;
    bool _swingReached = false;
    bool _attackSucceed = false;
    /// From the grab until the hero is back in its place.
    bool _hasPlayer = false;
    bool _escaped = false;
    bool _playerDead = false;
    int _attackCount = 0;
    bool _onCooldown = false;
    Ref<TempInputCanvas> _canvas;
};

}  // namespace flushpoint
