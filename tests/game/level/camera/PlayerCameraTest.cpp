#include "game/level/camera/PlayerCameraHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

// A shake jolts the camera about the spot it would be at and leaves it there: two plays of one fight, one of them
// shaken, keep their cameras within the shake's reach of each other, and together again once it is over.
TEST(PlayerCamera, AShakeJoltsItAboutItsPlaceAndLeavesItThere) {
    constexpr float kIntensity = 0.5f;
    constexpr float kSeconds = 1;
    BossArena calm("BossSaw");
    BossArena shaken("BossSaw");
    for (BossArena* arena : {&calm, &shaken}) {
        ASSERT_TRUE(arena->RunUntilFight());
        arena->ShieldHero();
    }
    ASSERT_EQ(calm.GetWorld().GetTime().game, shaken.GetWorld().GetTime().game);
    const auto camera = [](BossArena& arena) { return arena.Find<PlayerCameraHandler>()->Position(); };
    ASSERT_LT(Distance(camera(calm), camera(shaken)), 1e-4f);
    shaken.Find<PlayerCameraHandler>()->ShakeScreen(kIntensity, kSeconds);
    float furthest = 0;
    for (int frame = 0; frame < 60 * kSeconds; ++frame) {
        calm.Step();
        shaken.Step();
        furthest = std::max(furthest, Distance(camera(calm), camera(shaken)));
    }
    // A jolt is at most the corner of a cube of the intensity's half side, and the camera follows the hero as it
    // shakes, so a little of each jolt stays for a moment.
    EXPECT_GT(furthest, kIntensity / 4);
    EXPECT_LT(furthest, kIntensity * 2);
    calm.Run(0.5f);
    shaken.Run(0.5f);
    EXPECT_LT(Distance(camera(calm), camera(shaken)), kIntensity / 5);
}

}  // namespace

}  // namespace flushpoint
