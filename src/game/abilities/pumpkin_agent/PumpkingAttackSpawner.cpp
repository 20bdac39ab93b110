/*
 * Gives clips one method to call, which places an instance of the pumpkin prefab at the spawn
 * position.
 */
#include "engine/content/Type.h"

namespace flushpoint {

/// Lets a clip toss a pumpkin.
class PumpkingAttackSpawner : public Component {
public:
    static void Describe(Type<PumpkingAttackSpawner>& type) {
        type.Field("_spawnPosition", &PumpkingAttackSpawner::_spawnPosition);
        type.Field("_pumpkin", &PumpkingAttackSpawner::_pumpkin);
        type.Method("SpawnPumpkin", &PumpkingAttackSpawner::SpawnPumpkin);
    }

private:
    // Only the position is passed on, so the spawn object's rotation does not reach the pumpkin.
    void SpawnPumpkin() { Instantiate(_pumpkin, _spawnPosition->Position()); }

    Ref<Object> _spawnPosition;
    Prefab<> _pumpkin;
};

REGISTER_COMPONENT(PumpkingAttackSpawner);

}  // namespace flushpoint
