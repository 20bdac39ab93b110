#include <gtest/gtest.h>

#include "game/level/bosses/ter/TerGrenadeBehaviour.h"
#include "game/level/bosses/ter/TerGrenadeSpawner.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// Something on the hero's layer that has no health.
struct BareTarget {
    BareTarget() {
        AddShippedTemplate("tests/ter_bare_target",
                           "layer: Player\n"
                           "components:\n"
                           "  SphereCollider: {radius: 0.5}\n");
    }
};

/// The gunner's arena before the fight, with its grenades thrown by hand.
class TerGrenades : public testing::Test, public BareTarget, public HeadlessGame {
protected:
    explicit TerGrenades(int fps = 60) : HeadlessGame({.scene = "BossTer", .fps = fps}), _fps(fps) {}

    TerGrenadeSpawner& Spawner() { return *Find<TerGrenadeSpawner>(); }
    bool Flying() { return !GetWorld().FindAll<TerGrenadeBehaviour>().empty(); }

    /// Seconds from the throw until the last grenade has gone off.
    float TimeToBlast() {
        Spawner().Spawn();
        int frames = 0;
        while (Flying() && frames < 1000) {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) / static_cast<float>(_fps);
    }

    int _fps;
};

// A blast whose first victim has no health hurts nothing, and the grenade still goes off and is removed.
TEST_F(TerGrenades, ABlastOnSomethingWithoutHealthStillGoesOff) {
    const Vec3 landing = Spawner().Self().Find("Landing1")->Position();
    GetWorld().Spawn(PrefabBase{&SharedContent().Template("tests/ter_bare_target")}, {.position = landing});
    const int health = Find<PlayerBehaviour>()->GetHealthHandler().GetHealth();
    TimeToBlast();
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(GetWorld().FindObject("TerGrenade"));
    EXPECT_EQ(Find<PlayerBehaviour>()->GetHealthHandler().GetHealth(), health);
}

class TerGrenadeClock : public TerGrenades, public testing::WithParamInterface<int> {
protected:
    TerGrenadeClock() : TerGrenades(GetParam()) {}
};

// Past its first wait the grenade counts a physics step each frame, whatever the frame lasts: above fifty frames a
// second the throw is over sooner than its seconds say, below it later.
TEST_P(TerGrenadeClock, CountsPhysicsStepsPerFrame) {
    constexpr float kFirstWait = 0.3f;
    constexpr float kAtFiftyFrames = 2.9f;  // measured at the physics rate, where a frame is a step
    const float stretch = 50.0f / static_cast<float>(GetParam());
    const float expected = kFirstWait + (kAtFiftyFrames - kFirstWait) * stretch;
    EXPECT_NEAR(TimeToBlast(), expected, 0.12f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TerGrenadeClock, testing::Values(25, 50, 100));

}  // namespace

}  // namespace flushpoint
