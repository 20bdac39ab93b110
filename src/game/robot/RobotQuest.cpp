/*
 * Draws one of two goals at the start and follows it, by kills reported through an event or by a
 * countdown run each frame. Either goal ends in Finish, which reports a win to the shared outcome,
 * while the robot's death reports a loss. The verdict comes back through OnDecided to Follow,
 * which shows a panel and slows time to a halt. LoadScene leaves for the first scene and restores
 * the speed.
 */
#include "game/robot/RobotQuest.h"

#include <utility>

#include "engine/platform/Localization.h"
#include "engine/ui/Label.h"
#include "game/robot/enemies/OpenWorldRobotEnemyController.h"
#include "game/robot/player/RobotBehaviour.h"

namespace flushpoint {

namespace {

constexpr float kRunDownStep = 0.01f;

std::string TwoDigits(int number) { return Concat(number < 10 ? "0" : "", number); }

}  // namespace

REGISTER_COMPONENT(RobotQuest);

void RobotQuest::Describe(Type<RobotQuest>& type) {
    type.Field("_questText", &RobotQuest::_questText);
    type.Field("_needToKill", &RobotQuest::_needToKill);
    type.Field("_time", &RobotQuest::_time);
    type.Field("_enemyController", &RobotQuest::_enemyController);
    type.Field("_ui", &RobotQuest::_ui).Items(2, 2);
    type.Field("_robot", &RobotQuest::_robot);
    type.Field("_briefings", &RobotQuest::_briefings).Items(2, 2);
    type.Field("_timeWords", &RobotQuest::_timeWords);
    type.Method("LoadScene", &RobotQuest::LoadScene);
}

void RobotQuest::WhenStarted() {
    Listen(_robot->GetHealthHandler()->OnDeath,
           [this] { FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Lost); });
    Listen(FightOutcome::Of(*this).OnDecided, &RobotQuest::Follow);
    // The number drawn must be 0 or 1, as it serves both as the goal and as the index of its
    // briefing.
    _questType = static_cast<QuestType>(GetRandom().Range(0, 2));
    _briefings[static_cast<std::size_t>(_questType)]->SetActive(true);
    if (_questType == QuestType::time) {
        _timer = static_cast<float>(_time);
        _questText->SetText(GetWorld().GetLocalization().Text(_timeWords));
    } else {
        ShowKills();
        Listen(_enemyController->KilledGrobbel, &RobotQuest::CountKills);
    }
}

void RobotQuest::EachFrame() {
    if (_questType != QuestType::time) return;
    _timer = std::max(0.0f, _timer - DeltaTime());
    const int seconds = Truncate(_timer);
    // At 125.7 seconds left this shows 02:05. Minutes wrap at 60, so 3725 seconds would show 02:05
    // as well.
    _questText->SetText(Concat(TwoDigits(seconds / 60 % 60), ":", TwoDigits(seconds % 60)));
    // The clamp above makes the timer land on exactly zero. It stays there, so this calls Finish
    // again in later frames, which the flag there absorbs.
    if (_timer == 0) Finish();
}

void RobotQuest::CountKills(int total) {
    _killed = total;
    ShowKills();
    if (_killed >= _needToKill) Finish();
}

void RobotQuest::ShowKills() { _questText->SetText(Concat(_killed, "/", _needToKill)); }

void RobotQuest::Finish() {
    // The exchange comes first, so the flag goes up even if the robot is dead, and a goal met
    // after its fall wins nothing.
    if (std::exchange(_finished, true) || _robot->IsDead()) return;
    FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Won);
}

void RobotQuest::Follow(FightOutcome::Verdict verdict) {
    // Not awaited, so the panel does not wait for the slow-down to end.
    RunDownTime();
    _ui[verdict == FightOutcome::Verdict::Won ? 0 : 1]->SetActive(true);
}

Routine RobotQuest::RunDownTime() {
    float& scale = GetWorld().GetTime().scale;
    // The scene lasts to the end of the frame in which it is left, and one more step would slow the menu for good.
    while (scale > 0 && !_leaving) {
        scale -= kRunDownStep;
        // Rounding leaves a sliver, at which the last wait would take hours.
        if (scale < kRunDownStep / 2) scale = 0;
        // The wait runs in game time and so stretches as the scale falls: 0.01 takes 0.02 real
        // seconds at half speed and 0.1 at a tenth.
        co_await Delay(kRunDownStep);
    }
}

void RobotQuest::LoadScene() {
    _leaving = true;
    GetWorld().LoadScene(0);
    GetWorld().GetTime().scale = 1;
}

}  // namespace flushpoint
