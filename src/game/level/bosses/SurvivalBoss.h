#pragma once

#include "game/level/bosses/BossCombatHandler.h"

namespace flushpoint {

/// A boss that has to be outlasted: it dies when its countdown ends, unless the hero died first.
class SurvivalBoss : public BossCombatHandler {
public:
    bool IsFighting() const { return _attack; }
    virtual bool IsAttacking() const = 0;

protected:
    void WhenStarted() override;
    void OnTargetReachedHandler() override;
    void WhenDisabled() override { CancelAttack(); }

private:
    void WhenBound() override;
    void OnTimerElapsedHandler() { _healthHandler->Kill(); }
    void PlayerDeathHandler();
};

}  // namespace flushpoint
