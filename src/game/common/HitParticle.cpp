/*
 * Spawns effects in answer to the events of a health component. Once started it listens for damage
 * and for death, and both listeners hand their own prefab to one shared spawning step. On a
 * killing hit death is raised before damage, so the death effect is requested first and the hit
 * effect follows.
 */
#include "game/common/Effects.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Shows an effect for every hit, and optionally another for the death.
class HitParticle : public Component {
public:
    static void Describe(Type<HitParticle>& type) {
        type.Field("_hitPrefab", &HitParticle::_hitPrefab);
        type.Field("_deathPrefab", &HitParticle::_deathPrefab).Optional();
        type.Field("_parent", &HitParticle::_parent);
        type.Field("_healthHandler", &HitParticle::_healthHandler);
        type.Field("_offset", &HitParticle::_offset);
        type.Field("_delay", &HitParticle::_delay);
    }

private:
    void WhenStarted() override {
        Listen(_healthHandler->OnDamage, [this] { Spawn(_hitPrefab); });
        Listen(_healthHandler->OnDeath, [this] { Spawn(_deathPrefab); });
    }

    void Spawn(const Prefab<>& effect) {
        // An optional prefab left unset ends here, so a death without its own effect adds nothing.
        if (effect) ShowEffect(*this, effect, *_parent, _offset, _delay);
    }

    Prefab<> _hitPrefab;
    Prefab<> _deathPrefab;
    Ref<Object> _parent;
    Ref<HealthHandler> _healthHandler;
    Vec3 _offset{0};
    float _delay = 0;
};

REGISTER_COMPONENT(HitParticle);

}  // namespace flushpoint
