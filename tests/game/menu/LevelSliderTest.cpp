#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "playtest/HeadlessGame.h"

namespace flushpoint {

namespace {

// The menu's row of level points marks the levels passed since the last boss, the one to play next, and those ahead.
// The one to play stands largest, the first and the last (the boss) larger than the rest.
TEST(LevelSlider, MarksThePassedLevelsTheNextOneAndThoseAhead) {
    for (int passed = 0; passed < 4; ++passed) {
        SCOPED_TRACE(passed);
        HeadlessGame game({.scene = "MainMenu", .prefs = {{"FirstBoot", 1}, {"PassedLevelsCount", passed}}});
        game.Run(0.5f);
        for (int point = 0; point < 4; ++point) {
            const Ref<Object> mark = game.FindObject(Concat("Point", point + 1));
            ASSERT_TRUE(mark);
            const std::string expected = point < passed    ? "point_passed"
                                         : point == passed ? "point_current"
                                                           : "point_default";
            EXPECT_EQ(mark->Get<Image>()->picture, expected) << "point " << point;
            const float scale = point == passed ? 1.25f : point == 0 || point == 3 ? 1.0f : 0.8f;
            EXPECT_EQ(mark->LocalScale(), Vec3(scale)) << "point " << point;
        }
    }
}

}  // namespace

}  // namespace flushpoint
