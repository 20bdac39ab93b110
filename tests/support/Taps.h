#pragma once

#include <gtest/gtest.h>

#include "playtest/Stage.h"

namespace flushpoint {

/// Waits, as a player would, for the control to show up, then taps it.
inline void TapWhenShown(Stage& stage, std::string_view path) {
    ASSERT_TRUE(stage.RunUntil([&] { return stage.GetHands().CanReach(path); }, 3)) << path;
    stage.Tap(path);
}

/// Two quick taps, the second only if the control can still be reached.
inline void DoubleTap(Stage& stage, std::string_view path) {
    TapWhenShown(stage, path);
    stage.Tap(path);
}

inline void WaitForScene(Stage& stage, const std::string& name) {
    ASSERT_TRUE(stage.RunUntil([&] { return stage.GetWorld().SceneName() == name; }, 3)) << name;
    stage.Step();
}

}  // namespace flushpoint
