#pragma once

#include <optional>

#include "game/level/bosses/SurvivalBoss.h"
#include "game/level/bosses/missile/MissleRack.h"

namespace flushpoint {

/// A survival boss that stays where it reached the hero, loads its launcher one missile at a time and fires volleys.
class LauncherBoss : public SurvivalBoss {
public:
    static void Describe(Type<LauncherBoss>& type);

    bool IsAttacking() const override { return _firing; }

protected:
    void EachFrame() override;
    void OnTargetReachedHandler() override;
    void DeathHandler() override;
    /// The volley: one missile after another, each at where the hero is by then.
    Routine Attack(CancellationToken token) override;
    /// The cooldown stands still meanwhile.
    bool IsBusy() const { return _firing || _loading; }

    std::vector<Ref<Object>> _missleSpawnPoints;
    float _randomFireOffset = 0;
    MissleRack _missles;
    /// Where it is pinned, while it is.
    std::optional<Vec3> _fixedPosition;
    bool _firing = false;

private:
    void HandleLoad();
    void Load();

    Prefab<MissleBehaviour> _rocketPrefab;
    float _rocketReloadTime = 0;
    float _fireDelay = 0;
    PeriodicTimer _loadTime;
    bool _loaded = false;
    bool _loading = false;
};

}  // namespace flushpoint
