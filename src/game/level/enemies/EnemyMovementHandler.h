#pragma once

#include "game/level/hero/PlayerBehaviour.h"

namespace flushpoint {

class NavMeshAgent;

/// Makes an enemy or a boss chase the hero until it is in reach, and stay put from then on.
class EnemyMovementHandler : public Component {
public:
    static void Describe(Type<EnemyMovementHandler>& type);

    /// Whoever creates the enemy calls this at once; until then it does nothing.
    void Initialize(PlayerBehaviour& player);
    bool IsTargetReached() const { return Distance(Position(), _target->Position()) <= _distanceToStop; }
    void MoveToTarget();
    void Stop();

    Ref<PlayerBehaviour> GetPlayer() const { return _player; }
    void SetTarget(Object& target) { _target = target; }
    bool GetCombatMode() const { return _combatMode; }
    void SetCombatMode(bool combatMode) { _combatMode = combatMode; }

    Event<> OnTargetReached;
    Event<> OnInitialized;

private:
    void EachFrame() override;

    Ref<NavMeshAgent> _agent;
    /// The gap to leave; both agents' radii are added to it.
    float _distanceToStop = 0;
    Ref<HealthHandler> _healthHandler;
    Ref<PlayerBehaviour> _player;
    Ref<Object> _target;
    bool _combatMode = false;
    bool _initialized = false;
};

}  // namespace flushpoint
