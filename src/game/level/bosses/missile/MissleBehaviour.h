#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// A boss's missile. It waits on its launch point; once fired it marks the ground, climbs, hovers and dives.
class MissleBehaviour : public Component {
public:
    static void Describe(Type<MissleBehaviour>& type);

    /// Launches it at a spot on the ground. Only the first call counts.
    void Fire(Vec3 position);
    /// Explodes where it is, hurting anything on its layers, the shooter included.
    void DestroyMissle();

private:
    Routine Fly(Vec3 target);
    void StepToward(Vec3 point);
    void PlayExplosionSound();

    Prefab<> _explosionPrefab;
    Prefab<> _sightPrefab;
    Vec3 _sightOffset{0};
    /// How long it hovers before the dive.
    float _flyTime = 0;
    /// Where it hovers, from the target.
    Vec3 _flyPositionOffset{0};
    float _flySpeed = 0;
    float _flyRotationSpeed = 0;
    float _allowedDestroyDistance = 0;
    float _castRadius = 0;
    LayerMask _playerLayer;
    int _damage = 0;
    std::vector<SoundName> _soundsExplosive{"boom", "boom1", "boom2"};
    SoundName _rocketStart = "rocket_start";
    bool _fired = false;
};

}  // namespace flushpoint
