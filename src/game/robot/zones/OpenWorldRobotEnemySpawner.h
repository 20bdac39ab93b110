#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

class HealthHandler;
class OpenWorldRobotAI;
class OpenWorldRobotEnemySpawnerUI;
class OpenWorldRobotZoneController;

/// The fight for a capture zone: waves, then a boss whose death wins the zone for good.
class OpenWorldRobotEnemySpawner : public Component {
public:
    static void Describe(Type<OpenWorldRobotEnemySpawner>& type);

    int CurrentWave() const { return _currentWave + 1; }
    int EnemiesCount() const { return static_cast<int>(_currentEnemies.size()); }
    int MaxEnemiesCount() const { return static_cast<int>(_spawnPoints.size()); }
    bool IsCaptured() const { return _zoneCaptured; }

    Event<> WavesStart;
    Event<> WavesFinish;
    Event<> ZoneCaptured;
    Event<> WaveNext;
    Event<> EnemyDeath;

private:
    void WhenStarted() override;
    void StartWaves();
    void OnZoneExited();
    Routine CountDown();
    void CancelCountdown();
    void SpawnWave();
    OpenWorldRobotAI& Spawn(const Prefab<OpenWorldRobotAI>& prefab, const Object& point);
    void EnemyDead(Ref<Object> enemy);
    void NextWave();
    void BossDead();
    void Finish(bool captured);

    std::vector<Prefab<OpenWorldRobotAI>> _enemies;
    Prefab<OpenWorldRobotAI> _boss;
    std::vector<Ref<Object>> _spawnPoints;
    Ref<Object> _parentEnemy;
    int _timeToReturn = 0;
    Ref<OpenWorldRobotZoneController> _zoneController;
    Ref<OpenWorldRobotEnemySpawnerUI> _spawnerUI;
    Ref<Object> _forceField;
    /// The waves that follow the first.
    int _maxWaves = 0;

    /// The boss is never among them, and so outlasts an abandoned fight.
    std::vector<Ref<Object>> _currentEnemies;
    bool _zoneCaptured = false;
    Ref<HealthHandler> _player;
    bool _isFighting = false;
    /// Never reset: an abandoned fight is taken up at the wave where it was left.
    int _currentWave = 0;
    int _currentTimeToReturn = 0;
    Routine _countdown;
};

}  // namespace flushpoint
