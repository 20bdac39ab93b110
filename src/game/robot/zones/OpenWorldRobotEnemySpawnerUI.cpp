/*
 * Shows the fight for a zone: the wave, the kills, the time left to return and a notice of
 * capture. The counter and the notice follow the spawner's events, and the figures are read back
 * from the spawner, so it must bring its state up to date before it raises one. The time to return
 * works the other way: the spawner calls ActivateTimeToReturn and TimeToReturnUpdate itself.
 */
#include "game/robot/zones/OpenWorldRobotEnemySpawnerUI.h"

#include "engine/platform/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/robot/zones/OpenWorldRobotEnemySpawner.h"

namespace flushpoint {

namespace {

constexpr float kCapturedTextSeconds = 2;

}  // namespace

REGISTER_COMPONENT(OpenWorldRobotEnemySpawnerUI);

void OpenWorldRobotEnemySpawnerUI::Describe(Type<OpenWorldRobotEnemySpawnerUI>& type) {
    type.Field("_enemySpawner", &OpenWorldRobotEnemySpawnerUI::_enemySpawner);
    type.Field("_waveCounter", &OpenWorldRobotEnemySpawnerUI::_waveCounter);
    type.Field("_waveText", &OpenWorldRobotEnemySpawnerUI::_waveText);
    type.Field("_waveSlider", &OpenWorldRobotEnemySpawnerUI::_waveSlider);
    type.Field("_timeToReturnText", &OpenWorldRobotEnemySpawnerUI::_timeToReturnText);
    type.Field("_zoneCapturedText", &OpenWorldRobotEnemySpawnerUI::_zoneCapturedText);
    type.Field("_waveWords", &OpenWorldRobotEnemySpawnerUI::_waveWords);
    type.Field("_timeToReturnWords", &OpenWorldRobotEnemySpawnerUI::_timeToReturnWords);
}

void OpenWorldRobotEnemySpawnerUI::WhenStarted() {
    Listen(_enemySpawner->WavesStart, &OpenWorldRobotEnemySpawnerUI::ShowCounter);
    Listen(_enemySpawner->WaveNext, &OpenWorldRobotEnemySpawnerUI::ShowWave);
    Listen(_enemySpawner->EnemyDeath, &OpenWorldRobotEnemySpawnerUI::ShowKills);
    Listen(_enemySpawner->WavesFinish, [this] { _waveCounter->SetActive(false); });
    Listen(_enemySpawner->ZoneCaptured, &OpenWorldRobotEnemySpawnerUI::ShowTextZoneCaptured);
}

void OpenWorldRobotEnemySpawnerUI::ActivateTimeToReturn(bool show) { _timeToReturnText->Self().SetActive(show); }

void OpenWorldRobotEnemySpawnerUI::TimeToReturnUpdate(int seconds) {
    // The spawner's countdown sends the seconds left once a second. From 10 it sends 10 down to 1,
    // and never 0.
    _timeToReturnText->SetText(Counted(seconds, _timeToReturnWords));
}

void OpenWorldRobotEnemySpawnerUI::ShowCounter() {
    _waveCounter->SetActive(true);
    _waveSlider->maximum = static_cast<float>(_enemySpawner->MaxEnemiesCount());
    // A fight that is taken up again shows the wave where it was left, since CurrentWave is not
    // reset.
    ShowWave();
}

void OpenWorldRobotEnemySpawnerUI::ShowWave() {
    _waveText->SetText(Counted(_enemySpawner->CurrentWave(), _waveWords));
    _waveSlider->value = 0;
}

void OpenWorldRobotEnemySpawnerUI::ShowKills() {
    // With five spawn points and three enemies left, the bar stands at 2. If the last kill has
    // just brought on another ordinary wave, its five enemies are already listed and the bar
    // stands at 0.
    _waveSlider->value = static_cast<float>(_enemySpawner->MaxEnemiesCount() - _enemySpawner->EnemiesCount());
}

void OpenWorldRobotEnemySpawnerUI::ShowTextZoneCaptured() {
    _zoneCapturedText->Self().SetActive(true);
    CallAfter(kCapturedTextSeconds, [this] { HideTextZoneCaptured(); });
}

void OpenWorldRobotEnemySpawnerUI::HideTextZoneCaptured() { _zoneCapturedText->Self().SetActive(false); }

std::string OpenWorldRobotEnemySpawnerUI::Counted(int number, const LocalizedText& unit) const {
    // The unit is looked up without the number, so the same words serve for 1 and for 5.
    return Concat(number, " ", GetWorld().GetLocalization().Text(unit));
}

}  // namespace flushpoint
