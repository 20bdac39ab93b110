/*
 * Counts down once in whole seconds, then raises the elapsed event.
 */
#include "game/level/bosses/BossTimerHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(BossTimerHandler);

void BossTimerHandler::Describe(Type<BossTimerHandler>& type) {
    type.Field("_timerTime", &BossTimerHandler::_timerTime);
}

void BossTimerHandler::SetTimerActive() {
    // The exchange returns the old flag, so a second call starts no second countdown.
    if (!std::exchange(_timerActive, true)) HandleTimer();
}

Routine BossTimerHandler::HandleTimer() {
    while (_timerCurrentTime > 0) {
        co_await RealDelay(1);
        --_timerCurrentTime;
    }
    OnTimerElapsed.Raise();
}

}  // namespace flushpoint
