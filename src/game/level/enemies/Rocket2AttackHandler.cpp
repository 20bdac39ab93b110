/*
 * Runs a repeating area attack beside an enemy's ordinary fighting. Reaching the target switches
 * the cycle on and death switches it off. While it is on, each frame updates the warning particles
 * and advances the timer, and a completed period sets off an explosion and a hit at each spawn
 * spot.
 */
#include "game/common/Effects.h"
#include "game/level/enemies/EnemyCombatHandlerRenewed.h"

namespace flushpoint {

/// Sets off explosions round a fighting enemy on a cycle. Each is one blockable hit, wherever the hero stands.
class Rocket2AttackHandler : public Component {
public:
    static void Describe(Type<Rocket2AttackHandler>& type) {
        type.Field("_health", &Rocket2AttackHandler::_health);
        type.Field("_combatHandler", &Rocket2AttackHandler::_combatHandler);
        type.Field("_particles", &Rocket2AttackHandler::_particles);
        type.Field("_explosionPrefab", &Rocket2AttackHandler::_explosionPrefab);
        type.Field("_explosionSpawns", &Rocket2AttackHandler::_explosionSpawns);
        type.Field("_attackTime", &Rocket2AttackHandler::_attackTime).Above(0);
    }

private:
    void WhenCreated() override {
        _combatHandler->OnTargetReached.AttachOnce(this, [this] { _active = true; });
        // EachFrame returns early once inactive, so the particles have to be turned off here or a
        // warning in progress would stay on.
        _health->OnDeath.AttachOnce(this, [this] {
            _active = false;
            SetPlaying(_particles, false);
        });
    }

    void EachFrame() override {
        if (!_active) return;
        // With an _attackTime of 4, the particles are off up to 2 seconds and on from there until
        // the explosions.
        SetPlaying(_particles, _timer.elapsed > _attackTime / 2);
        if (!_timer.Tick(DeltaTime(), _attackTime)) return;
        for (const Ref<Object>& spot : _explosionSpawns) {
            Instantiate(_explosionPrefab, spot->Position());
            // One call per spot: three spots and a damage of 10 make three separate hits of 10.
            _combatHandler->GetPlayer()->HandleDamage(_combatHandler->GetDamage(), spot->Position());
        }
    }

    Ref<HealthHandler> _health;
    Ref<EnemyCombatHandlerRenewed> _combatHandler;
    /// The warning, shown in the second half of each cycle.
    std::vector<Ref<ParticleSystem>> _particles;
    Prefab<> _explosionPrefab;
    std::vector<Ref<Object>> _explosionSpawns;
    float _attackTime = 0;
    bool _active = false;
    PeriodicTimer _timer;
};

REGISTER_COMPONENT(Rocket2AttackHandler);

}  // namespace flushpoint
