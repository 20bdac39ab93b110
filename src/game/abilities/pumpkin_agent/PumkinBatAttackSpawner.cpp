/*
 * Gives clips one method to call, which places an instance of the bat prefab at the spawn position
 * and then plays the flying sound.
 */
#include "engine/content/Type.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Lets a clip release the bat, whose own clip does the rest.
class PumkinBatAttackSpawner : public Component {
public:
    static void Describe(Type<PumkinBatAttackSpawner>& type) {
        type.Field("_spawnPosition", &PumkinBatAttackSpawner::_spawnPosition);
        type.Field("_bat", &PumkinBatAttackSpawner::_bat);
        type.Method("SpawnBat", &PumkinBatAttackSpawner::SpawnBat);
        type.Field("_flySound", &PumkinBatAttackSpawner::_flySound);
    }

private:
    void SpawnBat() {
        // The rotation is passed on as well, so turning the spawn object changes the way the bat
        // faces when it appears.
        Instantiate(_bat, _spawnPosition->Position(), _spawnPosition->Rotation());
        SoundService::PlaySound(_flySound);
    }

    Ref<Object> _spawnPosition;
    Prefab<> _bat;
    SoundName _flySound = "batFlySound";
};

REGISTER_COMPONENT(PumkinBatAttackSpawner);

}  // namespace flushpoint
