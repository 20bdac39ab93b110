#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Label;
class OpenWorldRobotEnemySpawner;
class Slider;

/// A capture zone's wave counter, its countdown and the news of its capture.
class OpenWorldRobotEnemySpawnerUI : public Component {
public:
    static void Describe(Type<OpenWorldRobotEnemySpawnerUI>& type);

    void ActivateTimeToReturn(bool show);
    void TimeToReturnUpdate(int seconds);

private:
    void WhenStarted() override;
    void ShowCounter();
    void ShowWave();
    void ShowKills();
    void ShowTextZoneCaptured();
    void HideTextZoneCaptured();
    std::string Counted(int number, const LocalizedText& unit) const;

    Ref<OpenWorldRobotEnemySpawner> _enemySpawner;
    Ref<Object> _waveCounter;
    Ref<Label> _waveText;
    Ref<Slider> _waveSlider;
    Ref<Label> _timeToReturnText;
    Ref<Label> _zoneCapturedText;
    // The words that follow the two numbers.
    LocalizedText _waveWords;
    LocalizedText _timeToReturnWords;
};

}  // namespace flushpoint
