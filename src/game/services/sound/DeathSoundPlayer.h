#pragma once

#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Plays one of its sounds at the first death.
class DeathSoundPlayer : public Component {
public:
    static void Describe(Type<DeathSoundPlayer>& type);

private:
    virtual bool IsHeard() const { return true; }
    void WhenStarted() override { _health->OnDeath.Attach(this, &DeathSoundPlayer::DeathHandler); }
    void DeathHandler();

    Ref<HealthHandler> _health;
    std::vector<SoundName> _deathSoundNames;
};

}  // namespace flushpoint
