#pragma once

#include "game/common/PeriodicTimer.h"
#include "game/level/enemies/EnemyMovementHandler.h"

namespace flushpoint {

class NavMeshAgent;

/// Walks to its post, calls waves of enemies once the hero is near, and runs off when done or threatened.
class GrobbelScientistBehaviour : public Component {
public:
    static void Describe(Type<GrobbelScientistBehaviour>& type);

    Event<> OnSpawn;

private:
    void EachPhysicsStep() override;
    void Approach();
    void Summon();
    void Flee();
    void HeadFor(const Object& point);
    void TurnToPlayer();
    bool IsWithin(float distance, const Object& other) const {
        return Distance(Position(), other.Position()) <= distance;
    }

    Ref<Object> _startPoint;
    Ref<Object> _escapePoint;
    Ref<Object> _spawnPoint;
    Prefab<EnemyMovementHandler> _summonPrefab;
    Ref<NavMeshAgent> _agent;
    float _distanceToStop = 0;
    Ref<PlayerBehaviour> _player;
    float _rotationToPlayerSpeed = 0;
    float _timeBetweenSpawn = 0;
    /// How many waves, and how many enemies in each.
    int _spawnAmount = 0;
    int _summonPerSpawn = 0;
    float _attackDistance = 0;
    float _escapeDistance = 0;
    SoundName _summonSound = "scientest call";
    bool _startPointAcquired = false;
    bool _escape = false;
    PeriodicTimer _spawnTimerTime;
    int _spawnedAmount = 0;
};

}  // namespace flushpoint
