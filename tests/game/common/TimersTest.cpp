#include <gtest/gtest.h>

#include "game/common/PeriodicTimer.h"

namespace flushpoint {

namespace {

TEST(SteadyTimer, APeriodTooShortToTakeFromTheTimeLeftStillEndsTheTick) {
    SteadyTimer timer;
    // A time less so little is the same float, and counting it down would never end.
    EXPECT_EQ(timer.Tick(0.016f, 1e-12f), SteadyTimer::kMostAtOnce);
    EXPECT_EQ(timer.Tick(0.5f, 0.2f), 2) << "what was dropped is not carried on";
    EXPECT_EQ(timer.Tick(0.15f, 0.2f), 1);
}

}  // namespace

}  // namespace flushpoint
