#pragma once

#include <vector>

#include "engine/content/Type.h"
#include "game/common/FightOutcome.h"

namespace flushpoint {

class Label;
class OpenWorldRobotEnemyController;
class RobotBehaviour;

enum class QuestType { kill, time };

/// Draws the goal of this visit to the city, and is how the visit ends: won when the goal is met with the robot
/// standing, lost when the robot falls. Either way the game slows to a halt under the verdict's panel, and only the
/// first verdict shows. A won visit leaves the robot's health as it stands, so it cannot fall during the slow-down
/// and put the lose panel over the win panel.
class RobotQuest : public Component {
public:
    static void Describe(Type<RobotQuest>& type);

    /// Returns to the first scene, at normal speed.
    void LoadScene();
    QuestType GetQuestType() const { return _questType; }

private:
    void WhenStarted() override;
    void EachFrame() override;
    void CountKills(int total);
    void ShowKills();
    void Finish();
    void Follow(FightOutcome::Verdict verdict);
    Routine RunDownTime();

    Ref<Label> _questText;
    int _needToKill = 0;
    int _time = 0;
    Ref<OpenWorldRobotEnemyController> _enemyController;
    /// The win panel, then the lose panel.
    std::vector<Ref<Object>> _ui;
    Ref<RobotBehaviour> _robot;
    /// What explains each kind of goal, in the order of `QuestType`.
    std::vector<Ref<Object>> _briefings;
    /// Stands in the goal's text until the clock first shows.
    LocalizedText _timeWords{"robot.time_to_alive"};

    QuestType _questType = QuestType::kill;
    int _killed = 0;
    float _timer = 0;
    bool _finished = false;
    bool _leaving = false;
};

}  // namespace flushpoint
