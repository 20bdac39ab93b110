/*
 * Loads missiles one at a time and fires them in the order of loading. The _loaded flag links the
 * two: loading stops once it is set, and Attack clears it after a full volley so that loading
 * begins again.
 */
#include "game/level/bosses/missile/LauncherBoss.h"

#include "engine/core/Log.h"

namespace flushpoint {

void LauncherBoss::Describe(Type<LauncherBoss>& type) {
    type.Inherit<BossCombatHandler>();
    type.Field("_missleSpawnPoints", &LauncherBoss::_missleSpawnPoints);
    type.Field("_randomFireOffset", &LauncherBoss::_randomFireOffset);
    type.Field("_rocketPrefab", &LauncherBoss::_rocketPrefab);
    type.Field("_rocketReloadTime", &LauncherBoss::_rocketReloadTime).Above(0);
    type.Field("_fireDelay", &LauncherBoss::_fireDelay);
}

void LauncherBoss::EachFrame() {
    if (_fixedPosition) Self().SetPosition(*_fixedPosition);
    HandleLoad();
    SurvivalBoss::EachFrame();
}

void LauncherBoss::HandleLoad() {
    // With 4 points and a period of 1 second, missiles appear after 1, 2, 3 and 4 seconds and
    // _loaded is set after 5.
    _loading = !_loaded && !_loadTime.Tick(DeltaTime(), _rocketReloadTime);
    if (!_loaded && !_loading) Load();
}

// It counts as full one period after the last point was filled.
void LauncherBoss::Load() {
    _loaded = _missles.Count() >= _missleSpawnPoints.size();
    if (!_loaded) _missles.Load(*this, _rocketPrefab, *_missleSpawnPoints[_missles.Count()]);
}

void LauncherBoss::OnTargetReachedHandler() {
    _fixedPosition = Position();
    SurvivalBoss::OnTargetReachedHandler();
}

Routine LauncherBoss::Attack(CancellationToken token) {
    _firing = true;
    for (std::size_t index = 0; index < _missles.Count(); ++index) {
        // The delay comes before each missile, the first included, and each aims at where the hero
        // stands when it leaves.
        if (!co_await Delay(_fireDelay, token)) co_return;
        _missles.Fire(index, _player->Position(), _randomFireOffset);
    }
    // Cleared only after the loop, whose bound and indices depend on the count.
    _missles.Clear();
    _loaded = _firing = false;
}

void LauncherBoss::DeathHandler() {
    Log::Debug("RocketDead");
    SurvivalBoss::DeathHandler();
}

}  // namespace flushpoint
