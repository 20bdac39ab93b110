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

// A hurt whose cause is on the screen needs no mark; one from behind, from a side or from above lights that edge, for a
// moment.
TEST_F(HurtMarksOnTheRoute, AnEdgeGlowsTowardACauseOffTheScreenOnly) {
    struct Case {
        const char* where;
        Vec3 fromCamera;
        std::optional<HurtMarks::Edge> edge;
    };
    const std::array cases{Case{"in view", {0, -1, 8}, std::nullopt}, Case{"behind", {0, -1, -6}, HurtMarks::Bottom},
                           Case{"far right", {30, 0, 6}, HurtMarks::Right},
                           Case{"far left", {-30, 0, 6}, HurtMarks::Left},
                           Case{"far above", {0, 30, 6}, HurtMarks::Top}};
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

// Only what can hurt, or is drawn as dangerous, is taken for the cause: with the one enemy gone far off, the road and
// the props round a hurt hero light no edge, though they lie behind the view.
TEST_F(HurtMarksOnTheRoute, HarmlessThingsRoundAHurtLightNoEdge) {
    Load("Level1");
    OneEnemyAt({0, -1, -6});
    LivingEnemies().front()->Self().SetPosition(Hero().Position() + kForward * 300.0f);
    HeroHealth().ApplyDamage(1);
    Step();
    for (const HurtMarks::Edge edge : {HurtMarks::Left, HurtMarks::Right, HurtMarks::Top, HurtMarks::Bottom}) {
        EXPECT_FALSE(Marks().Shows(edge)) << "edge " << edge;
    }
}

}  // namespace

}  // namespace flushpoint
