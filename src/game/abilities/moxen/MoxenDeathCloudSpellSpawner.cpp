#include "engine/core/Component.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip call up the death cloud.
class MoxenDeathCloudSpellSpawner : public Component {
public:
    static void Describe(Type<MoxenDeathCloudSpellSpawner>& type) {
        type.Field("_cloud", &MoxenDeathCloudSpellSpawner::_cloud);
        type.Field("_spawnPoint", &MoxenDeathCloudSpellSpawner::_spawnPoint);
        type.Method("SpawnDeathCloud", &MoxenDeathCloudSpellSpawner::SpawnDeathCloud);
    }

private:
    void SpawnDeathCloud() {
        Instantiate(_cloud, _spawnPoint->Position());
        SoundService::PlaySound("dark_spell");
    }

    Prefab<> _cloud;
    Ref<Object> _spawnPoint;
};

REGISTER_COMPONENT(MoxenDeathCloudSpellSpawner);

}  // namespace flushpoint
