#pragma once

#include "game/common/Service.h"

namespace flushpoint {

struct LevelData {
    static void Describe(Type<LevelData>& type) { type.Field("SceneName", &LevelData::SceneName); }

    flushpoint::SceneName SceneName;
};

/// Decides which level comes next: the normal ones in turn, and a boss after every few wins.
class LevelLoader : public Service<LevelLoader> {
public:
    static void Describe(Type<LevelLoader>& type);

    Routine LoadNextLevel();
    /// A normal level was won.
    void IncreasePassedLevelCount();
    /// A boss was beaten.
    void ResetPassedLevelCount();
    /// Normal levels won since the last boss.
    int GetPassedLevelCount() const;

private:
    void WhenStarted() override;
    // Both go through their list in order, whatever their names say.
    void LoadRandomLevel();
    void LoadBossRandomLevel();
    const SceneName& Next(const std::vector<LevelData>& levels, const std::string& indexKey);
    void Advance(const std::vector<LevelData>& levels, const std::string& indexKey);

    std::vector<LevelData> _levels;
    std::vector<LevelData> _bossLevels;
    int _levelCountForBoss = 0;
    bool _testing = false;
    SceneName _testingSceneName;
    std::string _passedLevelCountKey = "PassedLevelsCount";
    std::string _savedLevelIndexKey = "SavedLevelIndex";
    std::string _savedBossLevelIndexKey = "SavedBossLevelIndex";
};

}  // namespace flushpoint
