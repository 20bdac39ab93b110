#pragma once

#include "game/level/bosses/ter/TerGrenadeBehaviour.h"

namespace flushpoint {

/// Throws one grenade from each spawn point to the target point paired with it.
class TerGrenadeSpawner : public Component {
public:
    static void Describe(Type<TerGrenadeSpawner>& type);

    void Spawn();

private:
    void WhenBound() override;

    Prefab<TerGrenadeBehaviour> _grenadePrefab;
    float _minYRotation = 0;
    float _maxYRotation = 0;
    std::vector<Ref<Object>> _spawnPositions;
    std::vector<Ref<Object>> _targetPositions;
};

}  // namespace flushpoint
