#include <gmock/gmock.h>

#include "engine/effects/Camera.h"
#include "game/common/HurtMarks.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

class HurtMarksOnTheRoute : public RouteLevel {
protected:
    HurtMarks& Marks() { return *Find<HurtMarks>(); }

    /// Every enemy but one is taken off, and that one stands where the camera sees it as given, in front or behind.
    void OneEnemyAt(Vec3 fromCamera) {
        const std::vector<Ref<EnemyCombatHandler>> enemies = LivingEnemies();
        ASSERT_FALSE(enemies.empty());
        for (std::size_t index = 1; index < enemies.size(); ++index) enemies[index]->Self().Destroy();
        Step();
        const Camera& camera = *Camera::Main(GetWorld());
        enemies.front()->Self().SetPosition(camera.Position() + camera.Rotation() * fromCamera);
        // The hero stands beside it, so that it is the nearest thing that can hurt.
        Hero().Self().SetPosition(enemies.front()->Position() + kRight * 0.5f);
    }
};

// A hurt whose cause is on the screen needs no mark; one from behind or from a side lights that edge, for a moment.
TEST_F(HurtMarksOnTheRoute, AnEdgeGlowsTowardACauseOffTheScreenOnly) {
    struct Case {
        const char* where;
        Vec3 fromCamera;
        std::optional<HurtMarks::Edge> edge;
    };
    const std::array cases{Case{"in view", {0, -1, 8}, std::nullopt}, Case{"behind", {0, -1, -6}, HurtMarks::Bottom},
                           Case{"far right", {30, 0, 6}, HurtMarks::Right},
                           Case{"far left", {-30, 0, 6}, HurtMarks::Left}};
    for (const Case& test : cases) {
        Load("Level1");
        OneEnemyAt(test.fromCamera);
        HeroHealth().ApplyDamage(1);
        Step();
        for (const HurtMarks::Edge edge : {HurtMarks::Left, HurtMarks::Right, HurtMarks::Top, HurtMarks::Bottom}) {
            EXPECT_EQ(Marks().Shows(edge), test.edge == edge) << test.where << ", edge " << edge;
        }
        Run(2);
        EXPECT_FALSE(test.edge && Marks().Shows(*test.edge)) << test.where << ": the glow fades";
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A cause in front of the camera but just past one edge of the screen lights that edge, the one on its side of the
// middle of the view; one behind the camera but more to a side than behind lights the edge of that side.
TEST_F(HurtMarksOnTheRoute, ACauseOffTheScreenLightsTheEdgeOnItsSide) {
    constexpr float kDepth = 8;
    const Camera& view = *Camera::Main(GetWorld());
    const Vec2 screen = GetWorld().GetDisplay().size;
    // Half the view's width and height at that depth.
    const float high = kDepth * std::tan(glm::radians(view.fieldOfView / 2));
    const Vec2 half{high * screen.x / screen.y, high};
    struct Case {
        const char* where;
        Vec3 fromCamera;
        HurtMarks::Edge edge;
    };
    const std::array cases{Case{"a little left", {-1.5f * half.x, 0, kDepth}, HurtMarks::Left},
                           Case{"a little right", {1.5f * half.x, 0, kDepth}, HurtMarks::Right},
                           Case{"a little above", {0, 1.5f * half.y, kDepth}, HurtMarks::Top},
                           Case{"a little below", {0, -1.5f * half.y, kDepth}, HurtMarks::Bottom},
                           Case{"behind, to the left", {-7, -1, -3}, HurtMarks::Left},
                           Case{"behind, to the right", {7, -1, -3}, HurtMarks::Right}};
    for (const Case& test : cases) {
        Load("Level1");
        OneEnemyAt(test.fromCamera);
        const Vec3 seen = Camera::Main(GetWorld())->WorldToScreen(LivingEnemies().front()->Position());
        ASSERT_TRUE(seen.z < 0 || seen.x < 0 || seen.y < 0 || seen.x > screen.x || seen.y > screen.y) << test.where;
        HeroHealth().ApplyDamage(1);
        Step();
        for (const HurtMarks::Edge edge : {HurtMarks::Left, HurtMarks::Right, HurtMarks::Top, HurtMarks::Bottom}) {
            EXPECT_EQ(Marks().Shows(edge), test.edge == edge) << test.where << ", edge " << edge;
        }
    }
}

}  // namespace

}  // namespace flushpoint
