#pragma once

#include "game/level/bosses/missile/MissleBehaviour.h"

namespace flushpoint {

/// The missiles parked on a launcher, in the order they were loaded. They stay listed after firing, until `Clear`.
class MissleRack {
public:
    void Load(const Component& owner, const Prefab<MissleBehaviour>& prefab, Object& launchPoint);
    /// Fires one missile of a volley. The volley's first shot goes exactly at the target; the others land up to
    /// `scatter` from it along x and z.
    void Fire(std::size_t index, Vec3 target, float scatter) { Fire(index, target, scatter, index == 0); }
    void Fire(std::size_t index, Vec3 target, float scatter, bool isFirstShot);
    /// Fires everything at once, and clears the rack.
    void FireAll(Vec3 target, float scatter);
    void Clear() { _parked.clear(); }

    std::size_t Count() const { return _parked.size(); }
    MissleBehaviour& operator[](std::size_t index) const { return *_parked.at(index); }

private:
    std::vector<Ref<MissleBehaviour>> _parked;
};

}  // namespace flushpoint
