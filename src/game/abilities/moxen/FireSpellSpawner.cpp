#include "engine/core/Component.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip light the fire, which stays in front of the wizard.
class FireSpellSpawner : public Component {
public:
    static void Describe(Type<FireSpellSpawner>& type) {
        type.Field("_fire", &FireSpellSpawner::_fire);
        type.Field("_spawnPoint", &FireSpellSpawner::_spawnPoint);
        type.Method("SpawnFireSpell", &FireSpellSpawner::SpawnFireSpell);
    }

private:
    void SpawnFireSpell() {
        Instantiate(_fire, *_spawnPoint);
        SoundService::PlaySound("fire_spell");
    }

    Prefab<> _fire;
    Ref<Object> _spawnPoint;
};

REGISTER_COMPONENT(FireSpellSpawner);

}  // namespace flushpoint
