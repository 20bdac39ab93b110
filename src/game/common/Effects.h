#pragma once

#include "engine/effects/ParticleSystem.h"

namespace flushpoint {

/// Switches particle systems; one that is playing already is not restarted.
inline void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool playing) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (!playing) {
            system->Stop();
        } else if (!system->IsPlaying()) {
            system->Play();
        }
    }
}

/// Creates an effect under a parent, shifts it along the world's axes, and removes it after a while.
inline void ShowEffect(Component& owner, const Prefab<>& effect, Object& parent, Vec3 offset, float seconds) {
    const Ref<Object> copy = owner.Instantiate(effect, parent);
    copy->SetPosition(copy->Position() + offset);
    owner.DestroyAfter(copy, seconds);
}

}  // namespace flushpoint
