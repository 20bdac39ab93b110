#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// The countdown of a boss that has to be outlasted, in real seconds.
class BossTimerHandler : public Component {
public:
    static void Describe(Type<BossTimerHandler>& type);

    /// Starts it, the first time only.
    void SetTimerActive();
    bool GetTimerActive() const { return _timerActive; }
    int GetCurrentTime() const { return std::clamp(_timerCurrentTime, 0, 999); }

    Event<> OnTimerElapsed;

private:
    void WhenStarted() override { _timerCurrentTime = _timerTime; }
    Routine HandleTimer();

    int _timerTime = 0;
    bool _timerActive = false;
    int _timerCurrentTime = 0;
};

}  // namespace flushpoint
