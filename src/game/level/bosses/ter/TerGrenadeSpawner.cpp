/*
 * Matches two position lists by index. Binding checks their lengths, so Spawn can walk both with
 * one counter.
 */
#include "game/level/bosses/ter/TerGrenadeSpawner.h"

namespace flushpoint {

REGISTER_COMPONENT(TerGrenadeSpawner);

void TerGrenadeSpawner::Describe(Type<TerGrenadeSpawner>& type) {
    type.Field("_grenadePrefab", &TerGrenadeSpawner::_grenadePrefab);
    type.Field("_minYRotation", &TerGrenadeSpawner::_minYRotation);
    type.Field("_maxYRotation", &TerGrenadeSpawner::_maxYRotation);
    type.Field("_spawnPositions", &TerGrenadeSpawner::_spawnPositions);
    type.Field("_targetPositions", &TerGrenadeSpawner::_targetPositions);
}

void TerGrenadeSpawner::WhenBound() {
    // Surplus targets are allowed: with two spawn positions and three targets, the third is never
    // used.
    if (_targetPositions.size() < _spawnPositions.size()) throw Fault("every spawn position needs a target position");
}

void TerGrenadeSpawner::Spawn() {
    for (std::size_t i = 0; i < _spawnPositions.size(); ++i) {
        const Quat yaw = Euler(0, GetRandom().Range(_minYRotation, _maxYRotation), 0);
        // The target's position is read once, here, so moving the target later does not redirect
        // the grenade.
        Instantiate(_grenadePrefab, _spawnPositions[i]->Position(), yaw)->Initialize(_targetPositions[i]->Position());
    }
}

}  // namespace flushpoint
