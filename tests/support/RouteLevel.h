#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "playtest/HeadlessGame.h"
#include "support/ExpectedErrors.h"

namespace flushpoint {

/// A shipped scene played through the menu, as the player comes to it, with short ways to the hero and the enemies.
class RouteLevel : public testing::Test, public HeadlessGame {
public:
    using HeadlessGame::Run;

protected:
    explicit RouteLevel(const std::string& scene = "Level1", std::map<std::string, Preferences::Value> prefs = {})
        : HeadlessGame({.scene = scene, .prefs = std::move(prefs)}) {}

    Object& At(std::string_view path) { return *GetWorld().Top().Find(path); }
    const std::string& TextAt(std::string_view path) { return At(path).Get<Label>()->Text(); }
    PlayerBehaviour& Hero() { return *Find<PlayerBehaviour>(); }
    HealthHandler& HeroHealth() { return Hero().GetHealthHandler(); }
    int Stored(const std::string& key) { return Prefs().GetInt(key); }

    std::vector<Ref<EnemyCombatHandler>> LivingEnemies() {
        std::vector<Ref<EnemyCombatHandler>> living;
        for (EnemyCombatHandler* enemy : GetWorld().FindAll<EnemyCombatHandler>()) {
            if (!enemy->GetHealthHandler().IsDead()) living.emplace_back(enemy);
        }
        return living;
    }

    /// Kills the living enemies until one of this kind comes, which it gives back.
    template <class T>
    Ref<T> KillUntil(float seconds = 30) {
        Ref<T> found;
        RunUntil(
            [&] {
                found = Find<T>();
                if (!found)
                    for (const auto& enemy : LivingEnemies()) enemy->GetHealthHandler().Kill();
                return static_cast<bool>(found);
            },
            seconds);
        return found;
    }

    /// Waits for the control to come up and for its screen to finish coming in, as a player would, then taps it.
    bool TapWhenSettled(std::string_view path) {
        if (!RunUntil([&] { return GetHands().CanReach(path); }, 5)) return false;
        Run(1);
        return Tap(path);
    }

    /// Waits for the scene to be replaced by the named one; the same name means a reload.
    bool LoadsScene(const std::string& scene, float seconds = 5) {
        bool unloaded = false;
        GetWorld().OnSceneUnloaded.Attach(this, [&] { unloaded = true; });
        const bool loaded = RunUntil([&] { return unloaded && GetWorld().SceneName() == scene; }, seconds);
        GetWorld().OnSceneUnloaded.DetachAll(this);
        // Up to its first frame, as `Load` does.
        if (loaded) Step();
        return loaded;
    }
};

}  // namespace flushpoint
