#pragma once

#include "engine/audio/AudioSource.h"

namespace flushpoint {

/// The ninja's tune, which plays on from level to level until the player is back in the menu.
/// It does not look for copies of itself, so it stands on the object of a service.
class MoxenNinjaMusicHandler : public Component {
public:
    static void Describe(Type<MoxenNinjaMusicHandler>& type);

    /// Leaves the tune alone if it is playing.
    void Play();

private:
    void WhenStarted() override;

    Ref<AudioSource> _music;
    SceneName _mainMenuName;
};

}  // namespace flushpoint
