/*
 * Replaces the base boss's frame step with one that checks the heads, turns toward the car and
 * fires a loaded volley when the timer comes round. Missiles are spawned ahead of time at the
 * launchers and held in `_missles` until `Attack` sends them off and reloads. The attack is
 * launched directly, without raising `OnAttack`.
 */
#include <vector>

#include "game/common/HealthHandler.h"
#include "game/level/bosses/missile/MissleBehaviour.h"
#include "game/open_world/bosses/BossFightHandler.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

/// The roadside bathtub: a volley of missiles at the car from every launcher, one dead on and the rest scattered, then
/// a fresh load at once. It falls when all its heads are down.
class GrobbelVannaBossFightHandler : public BossFightHandler {
public:
    static void Describe(Type<GrobbelVannaBossFightHandler>& type) {
        using Self = GrobbelVannaBossFightHandler;
        type.Inherit<BossFightHandler>();
        type.Field("_heads", &Self::_heads).Optional();
        type.Field("_missleSpawnPoints", &Self::_missleSpawnPoints);
        type.Field("_randomFireOffset", &Self::_randomFireOffset);
        type.Field("_misslePrefab", &Self::_misslePrefab);
    }

private:
    void WhenStarted() override {
        // The base call attaches `DeathHandler`; without it `Kill` would never set `_isDead`.
        BossFightHandler::WhenStarted();
        Spawn();
    }

    void Spawn() {
        for (const Ref<Object>& point : _missleSpawnPoints) _missles.push_back(Instantiate(_misslePrefab, *point));
    }

    void EachFrame() override {
        if (!_initialized || _isDead) return;
        HandleBossHealth();
        // `_isDead` is asked again because the head check may just have killed the boss, which
        // must not fire afterwards.
        if (_attacking || _isDead) return;
        RotateToTarget(_car ? &_car->Self() : nullptr);
        if (_timer.Tick(DeltaTime(), _attackDelay)) Attack();
    }

    void HandleBossHealth() {
        for (const Ref<HealthHandler>& head : _heads) {
            // A head that no longer exists counts as down. With an empty list the loop finds
            // nobody alive, and the boss falls on the first frame of the fight.
            if (head && !head->IsDead()) return;
        }
        _healthHandler->Kill();
    }

    void Attack() {
        if (!_car) return;
        bool first = true;
        for (const Ref<MissleBehaviour>& missile : _missles) {
            Vec3 at = _car->Position();
            if (!first) {
                // With an offset of 3 and the car at x 10, z 20, the shot lands between 7 and 13
                // on x and 17 and 23 on z; the height stays the car's.
                at.x += GetRandom().Range(-_randomFireOffset, _randomFireOffset);
                at.z += GetRandom().Range(-_randomFireOffset, _randomFireOffset);
            }
            first = false;
            // A missile may be gone before the volley. The first entry uses up the exact shot even
            // then.
            if (missile) missile->Fire(at);
        }
        // Drops the fired missiles before reloading, or the next volley would fire them again.
        _missles.clear();
        Spawn();
    }

    std::vector<Ref<HealthHandler>> _heads;
    std::vector<Ref<Object>> _missleSpawnPoints;
    float _randomFireOffset = 0;
    Prefab<MissleBehaviour> _misslePrefab;
    std::vector<Ref<MissleBehaviour>> _missles;
};

REGISTER_COMPONENT(GrobbelVannaBossFightHandler);

}  // namespace flushpoint
