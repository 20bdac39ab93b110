#include "game/level/bosses/SurvivalBoss.h"

#include "game/level/bosses/BossTimerHandler.h"

namespace flushpoint {

void SurvivalBoss::WhenBound() {
    if (!_timer) throw Fault("a boss that has to be outlasted needs a _timer");
}

void SurvivalBoss::WhenStarted() { ListenOnce(_player->GetHealthHandler().OnDeath, &SurvivalBoss::PlayerDeathHandler); }

// The countdown starts last, so that even one of no length finds the hero in the fight and ends it.
void SurvivalBoss::OnTargetReachedHandler() {
    BossCombatHandler::OnTargetReachedHandler();
    Listen(_timer->OnTimerElapsed, &SurvivalBoss::OnTimerElapsedHandler);
    _timer->SetTimerActive();
}

void SurvivalBoss::PlayerDeathHandler() { _timer->OnTimerElapsed.DetachAll(this); }

}  // namespace flushpoint
