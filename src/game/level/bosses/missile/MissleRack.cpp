/*
 * Keeps the parked missiles in loading order, so that an index names the same missile from `Load`
 * until `Clear`.
 */
#include "game/level/bosses/missile/MissleRack.h"

namespace flushpoint {

void MissleRack::Load(const Component& owner, const Prefab<MissleBehaviour>& prefab, Object& launchPoint) {
    _parked.push_back(owner.Instantiate(prefab, launchPoint));
}

void MissleRack::Fire(std::size_t index, Vec3 target, float scatter, bool isFirstShot) {
    MissleBehaviour& missle = (*this)[index];
    // The two axes are drawn separately: a scatter of 2 spreads shots over a 4 by 4 square around
    // the target.
    if (!isFirstShot) {
        target.x += missle.GetRandom().Range(-scatter, scatter);
        target.z += missle.GetRandom().Range(-scatter, scatter);
    }
    missle.Fire(target);
}

void MissleRack::FireAll(Vec3 target, float scatter) {
    for (std::size_t index = 0; index < Count(); ++index) Fire(index, target, scatter);
    Clear();
}

}  // namespace flushpoint
