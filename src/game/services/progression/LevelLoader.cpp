/*
 * Picks the next scene from the normal or the boss list by the stored count of wins, each list
 * having its own stored index. Loading does not move to the next level, so a lost one comes up
 * again; IncreasePassedLevelCount or ResetPassedLevelCount must run before LoadNextLevel for that.
 */
#include "game/services/progression/LevelLoader.h"

#include "game/services/progression/Counter.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(LevelLoader);

void LevelLoader::Describe(Type<LevelLoader>& type) {
    type.Field("_levels", &LevelLoader::_levels);
    type.Field("_bossLevels", &LevelLoader::_bossLevels);
    type.Field("_levelCountForBoss", &LevelLoader::_levelCountForBoss);
    type.Field("_testing", &LevelLoader::_testing);
    type.Field("_testingSceneName", &LevelLoader::_testingSceneName).Optional();
}

void LevelLoader::WhenStarted() {
    for (const std::string& key : {_passedLevelCountKey, _savedLevelIndexKey, _savedBossLevelIndexKey})
        GetPreferences().SetDefault(key, 0);
}

Routine LevelLoader::LoadNextLevel() {
    co_await TransitionHandler::Instance->ShowTransition();
    // With _levelCountForBoss at 3, counts 0 to 2 load normal levels and 3 loads a boss, which
    // stays due until ResetPassedLevelCount.
    GetPassedLevelCount() < _levelCountForBoss ? LoadRandomLevel() : LoadBossRandomLevel();
}

void LevelLoader::LoadRandomLevel() {
    // Next runs even when testing, so an empty list throws there too.
    const SceneName& next = Next(_levels, _savedLevelIndexKey);
    GetWorld().LoadScene(_testing ? _testingSceneName : next);
}

void LevelLoader::LoadBossRandomLevel() { GetWorld().LoadScene(Next(_bossLevels, _savedBossLevelIndexKey)); }

const SceneName& LevelLoader::Next(const std::vector<LevelData>& levels, const std::string& indexKey) {
    if (levels.empty()) throw Fault("the list of levels is empty");
    const int index = GetPreferences().GetInt(indexKey);
    if (index >= 0 && index < std::ssize(levels)) return levels[index].SceneName;
    GetPreferences().Set(indexKey, 0);
    return levels.front().SceneName;
}

// May store an index one past the end, which Next turns back to 0: with three levels, 2 becomes 3,
// and the next load starts again at the first.
void LevelLoader::Advance(const std::vector<LevelData>& levels, const std::string& indexKey) {
    const int index = GetPreferences().GetInt(indexKey);
    GetPreferences().Set(indexKey, index < std::ssize(levels) ? index + 1 : 0);
}

void LevelLoader::IncreasePassedLevelCount() {
    Advance(_levels, _savedLevelIndexKey);
    AddToStored(GetPreferences(), _passedLevelCountKey, 1);
}

void LevelLoader::ResetPassedLevelCount() {
    Advance(_bossLevels, _savedBossLevelIndexKey);
    GetPreferences().Set(_passedLevelCountKey, 0);
}

int LevelLoader::GetPassedLevelCount() const { return GetPreferences().GetInt(_passedLevelCountKey); }

}  // namespace flushpoint
