#include "engine/content/Type.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip light the fire, which stays in front of the wizard.
class FireSpellSpawner : public Component {
public:
    static void Describe(Type<FireSpellSpawner>& type) {
        type.Field("_fire", &FireSpellSpawner::_fire);
        type.Field("_spawnPoint", &FireSpellSpawner::_spawnPoint);
        type.Method("SpawnFireSpell", &FireSpellSpawner::SpawnFireSpell);
        type.Field("_castSound", &FireSpellSpawner::_castSound);
    }

private:
    void SpawnFireSpell() {
        Instantiate(_fire, *_spawnPoint);
        SoundService::PlaySound(_castSound);
    }

    Prefab<> _fire;
    Ref<Object> _spawnPoint;
    SoundName _castSound = "fire_spell";
};

REGISTER_COMPONENT(FireSpellSpawner);

}  // namespace flushpoint
