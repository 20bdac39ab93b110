/*
 * Gives clips one method to call, which places an instance of the cloud prefab at the spawn point
 * and then plays the cast sound.
 */
#include "engine/content/Type.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip call up the death cloud.
class MoxenDeathCloudSpellSpawner : public Component {
public:
    static void Describe(Type<MoxenDeathCloudSpellSpawner>& type) {
        type.Field("_cloud", &MoxenDeathCloudSpellSpawner::_cloud);
        type.Field("_spawnPoint", &MoxenDeathCloudSpellSpawner::_spawnPoint);
        type.Method("SpawnDeathCloud", &MoxenDeathCloudSpellSpawner::SpawnDeathCloud);
        type.Field("_castSound", &MoxenDeathCloudSpellSpawner::_castSound);
    }

private:
    void SpawnDeathCloud() {
        // The spawn point lends its position but not its rotation, so turning that object does not
        // turn the cloud.
        Instantiate(_cloud, _spawnPoint->Position());
        SoundService::PlaySound(_castSound);
    }

    Prefab<> _cloud;
    Ref<Object> _spawnPoint;
    SoundName _castSound = "dark_spell";
};

REGISTER_COMPONENT(MoxenDeathCloudSpellSpawner);

}  // namespace flushpoint
