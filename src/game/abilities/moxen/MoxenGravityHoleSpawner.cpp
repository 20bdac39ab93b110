/*
 * Gives clips one method to call, which places an instance of the hole prefab at the spawn
 * position and then plays the cast sound.
 */
#include "engine/content/Type.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip open the gravity hole.
class MoxenGravityHoleSpawner : public Component {
public:
    static void Describe(Type<MoxenGravityHoleSpawner>& type) {
        type.Field("_hole", &MoxenGravityHoleSpawner::_hole);
        type.Field("_spawnPosition", &MoxenGravityHoleSpawner::_spawnPosition);
        type.Method("SpawnGravityHole", &MoxenGravityHoleSpawner::SpawnGravityHole);
        type.Field("_castSound", &MoxenGravityHoleSpawner::_castSound);
    }

private:
    void SpawnGravityHole() {
        // Whom the hole takes is settled when it starts, so the moment of this call decides who is
        // caught.
        Instantiate(_hole, _spawnPosition->Position());
        SoundService::PlaySound(_castSound);
    }

    Prefab<> _hole;
    Ref<Object> _spawnPosition;
    SoundName _castSound = "magic_spell";
};

REGISTER_COMPONENT(MoxenGravityHoleSpawner);

}  // namespace flushpoint
