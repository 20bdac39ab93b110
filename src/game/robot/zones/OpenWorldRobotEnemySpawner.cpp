#include "game/robot/zones/OpenWorldRobotEnemySpawner.h"

#include <utility>

#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/zones/OpenWorldRobotEnemySpawnerUI.h"
#include "game/robot/zones/OpenWorldRobotZoneController.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldRobotEnemySpawner);

void OpenWorldRobotEnemySpawner::Describe(Type<OpenWorldRobotEnemySpawner>& type) {
    type.Field("_enemies", &OpenWorldRobotEnemySpawner::_enemies).Items(1);
    type.Field("_boss", &OpenWorldRobotEnemySpawner::_boss);
    type.Field("_spawnPoints", &OpenWorldRobotEnemySpawner::_spawnPoints).Items(1);
    type.Field("_parentEnemy", &OpenWorldRobotEnemySpawner::_parentEnemy);
    type.Field("_timeToReturn", &OpenWorldRobotEnemySpawner::_timeToReturn);
    type.Field("_zoneController", &OpenWorldRobotEnemySpawner::_zoneController);
    type.Field("_spawnerUI", &OpenWorldRobotEnemySpawner::_spawnerUI);
    type.Field("_forceField", &OpenWorldRobotEnemySpawner::_forceField);
    type.Field("_maxWaves", &OpenWorldRobotEnemySpawner::_maxWaves);
}

void OpenWorldRobotEnemySpawner::WhenStarted() {
    Listen(_zoneController->PlayerEntered, &OpenWorldRobotEnemySpawner::StartWaves);
    Listen(_zoneController->PlayerExited, &OpenWorldRobotEnemySpawner::OnZoneExited);
    _forceField->SetActive(false);
}

void OpenWorldRobotEnemySpawner::StartWaves() {
    if (_isFighting) return CancelCountdown();
    if (_zoneCaptured) return;
    _isFighting = true;
    _forceField->SetActive(true);
    SpawnWave();
    _player = _zoneController->Player();
    WavesStart.Raise();
}

// One countdown at a time: the robot can leave the zone twice without coming back in (a jump out over the force field
// while another of its colliders is still inside), and a second countdown would tick the shared seconds twice as fast,
// finish the zone twice, and outlive the one that a return stops.
void OpenWorldRobotEnemySpawner::OnZoneExited() {
    if (!_isFighting || _countdown.IsRunning()) return;
    _spawnerUI->ActivateTimeToReturn(true);
    _countdown = CountDown();
}

Routine OpenWorldRobotEnemySpawner::CountDown() {
    for (_currentTimeToReturn = _timeToReturn; _currentTimeToReturn > 0; --_currentTimeToReturn) {
        _spawnerUI->TimeToReturnUpdate(_currentTimeToReturn);
        co_await Delay(1);
    }
    for (const Ref<Object>& enemy : std::exchange(_currentEnemies, {})) {
        if (enemy) enemy->Destroy();
    }
    Finish(false);
}

void OpenWorldRobotEnemySpawner::CancelCountdown() {
    _spawnerUI->ActivateTimeToReturn(false);
    _countdown.Stop();
}

void OpenWorldRobotEnemySpawner::SpawnWave() {
    for (const Ref<Object>& point : _spawnPoints) {
        OpenWorldRobotAI& enemy = Spawn(GetRandom().Pick(_enemies), *point);
        enemy.Self().SetRotation(Rotation());
        enemy.Death.Attach(this, &OpenWorldRobotEnemySpawner::EnemyDead);
        _currentEnemies.push_back(enemy.Self());
    }
}

OpenWorldRobotAI& OpenWorldRobotEnemySpawner::Spawn(const Prefab<OpenWorldRobotAI>& prefab, const Object& point) {
    OpenWorldRobotAI& enemy = *Instantiate(prefab, *_parentEnemy);
    enemy.Self().SetPosition(point.Position());
    enemy.SetTarget(_player);
    return enemy;
}

void OpenWorldRobotEnemySpawner::EnemyDead(Ref<Object> enemy) {
    std::erase_if(_currentEnemies, [&enemy](const Ref<Object>& listed) { return !listed || listed == enemy; });
    // The boss of an earlier, abandoned fight can fall in the middle of a wave. The zone then sends no more.
    if (_currentEnemies.empty() && !_zoneCaptured) NextWave();
    EnemyDeath.Raise();
}

void OpenWorldRobotEnemySpawner::NextWave() {
    if (_currentWave < _maxWaves) {
        SpawnWave();
    } else {
        Spawn(_boss, *_spawnPoints.front()).Death.Attach(this, &OpenWorldRobotEnemySpawner::BossDead);
    }
    ++_currentWave;
    WaveNext.Raise();
}

// A boss killed while the robot is out of the zone captures it, and the countdown stops with it: left running, it would
// show its seconds to return over a captured zone and then end that zone's fight a second time, uncaptured.
void OpenWorldRobotEnemySpawner::BossDead() {
    CancelCountdown();
    Finish(true);
}

void OpenWorldRobotEnemySpawner::Finish(bool captured) {
    _isFighting = false;
    _forceField->SetActive(false);
    if (captured) {
        _zoneCaptured = true;
        ZoneCaptured.Raise();
    }
    _spawnerUI->ActivateTimeToReturn(false);
    WavesFinish.Raise();
}

}  // namespace flushpoint
