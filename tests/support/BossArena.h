#pragma once

#include <gtest/gtest.h>

#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "playtest/HeadlessGame.h"

namespace flushpoint {

/// Adds a scene that may use everything shipped, and gives back its name. The same name always gets the same yaml.
inline std::string AddShippedScene(const std::string& name, const std::string& yaml) {
    HeadlessGame::SharedContent().AddFile("scenes/" + name, yaml);
    return name;
}

/// Adds a template the same way, under a path such as "bosses/quick_rocket".
inline void AddShippedTemplate(const std::string& path, const std::string& yaml) {
    HeadlessGame::SharedContent().AddFile("templates/" + path, yaml);
}

/// Adds an arena for the boss of that template, with more children of the scene's root in yaml if wanted.
inline std::string AddArenaScene(const std::string& name, const std::string& boss, const std::string& more = "") {
    return AddShippedScene(name, "extends: level/arena\nchildren:\n  Place: {extends: places/arena}\n" + more +
                                     "  Boss:\n    components:\n      EnemySpawnPoint: {_enemy: " + boss + "}\n");
}

/// Adds an arena for a shipped boss whose countdown lasts so many seconds, and gives back its name.
inline std::string AddArenaWithCountdown(const std::string& name, const std::string& boss, int seconds) {
    AddShippedTemplate("bosses/" + name,
                       "extends: bosses/" + boss +
                           "\ncomponents:\n  BossTimerHandler: {_timerTime: " + std::to_string(seconds) + "}\n");
    return AddArenaScene(name + "_arena", "bosses/" + name);
}

/// A boss scene played by the real game, with its services.
class BossArena : public HeadlessGame {
public:
    using HeadlessGame::Run;

    explicit BossArena(const std::string& scene, std::map<std::string, Preferences::Value> prefs = {})
        : HeadlessGame({.scene = scene, .prefs = std::move(prefs)}) {}

    Ref<BossCombatHandler> Boss() { return Find<BossCombatHandler>(); }
    PlayerBehaviour& Hero() { return *Find<PlayerBehaviour>(); }
    bool InFight() { return static_cast<bool>(Hero().GetBossCombatHandler().GetBoss()); }
    int Balance() { return PlayerWallet::Instance->GetBalance(); }
    int Level() { return PlayerStatsHandler::Instance->GetLevel(); }
    int BossIndex() { return Prefs().GetInt("SavedBossLevelIndex"); }

    /// Hits no longer hurt it, so that only the boss's side of the fight counts.
    void ShieldHero() { Hero().GetHealthHandler().DamageResistance = 100; }
    bool RunUntilFight() {
        return RunUntil([this] { return InFight(); }, 20);
    }
};

}  // namespace flushpoint
