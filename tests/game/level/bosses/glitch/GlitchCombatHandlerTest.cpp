#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "support/BossArena.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

/// A glitch boss whose countdown ends while its first line is still being drawn.
std::string ShortGlitchScene() {
    AddShippedTemplate("bosses/short_glitch", R"(
extends: bosses/glitch
components:
  BossTimerHandler: {_timerTime: 4}
  GlitchCombatHandler: {_attackDelay: 3}
)");
    return AddArenaScene("ShortGlitchArena", "bosses/short_glitch");
}

TEST(GlitchBoss, ItsCountdownEndsTheFightMidAttackAndCallsTheGlitchHome) {
    BossArena arena(ShortGlitchScene());
    const int balance = arena.Balance();
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto line = arena.Find<LineRenderer>();
    const Ref<Object> glitch = arena.FindObject("Glitch");
    // Its idle point is beside where the boss came into the scene.
    const Vec3 idle = arena.FindObject("Boss")->Position() + Vec3(2.6f, 2.6f, 0);
    // The first attack is always a line.
    ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
    EXPECT_FALSE(arena.Boss()->GetHealthHandler().IsDead());
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss()->GetHealthHandler().IsDead(); }, 2));
    EXPECT_FALSE(line->IsEnabled());
    EXPECT_LT(Distance(glitch->Position(), idle), 0.3f);
    arena.Run(3);
    EXPECT_LT(Distance(glitch->Position(), idle), 0.3f);
    EXPECT_EQ(arena.Balance(), balance + 500);
}

/// A glitch whose wave reaches only a few metres, so a hero can stand out of it. Its pace is its own, so that the
/// figures it draws do not change with the shipped boss's.
std::string SmallWaveGlitchScene() {
    AddShippedTemplate("bosses/small_wave_glitch", R"(
extends: bosses/glitch
components:
  GlitchCombatHandler: {_waveRadius: 3, _attackDelay: 1.6}
)");
    return AddArenaScene("SmallWaveGlitchArena", "bosses/small_wave_glitch");
}

Ref<Object> WaveWarning(World& world) {
    for (Object* object : world.Top().Children()) {
        if (object->Tag() == "Danger" && object->Find("Fill")) return Ref<Object>(object);
    }
    return {};
}

// However far out the glitch is when the boss falls, it is home at the boss's side at once.
TEST(GlitchBoss, ItsGlitchIsHomeTheMomentTheBossFalls) {
    BossArena arena(SmallWaveGlitchScene());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const Ref<Object> glitch = arena.FindObject("Glitch");
    const Vec3 idle = arena.FindObject("Boss")->Position() + Vec3(2.6f, 2.6f, 0);
    // Out on its first flight along the route.
    ASSERT_TRUE(arena.RunUntil([&] { return Distance(glitch->Position(), idle) > 3; }, 10));
    arena.Boss()->GetHealthHandler().Kill();
    arena.Step();
    EXPECT_LT(Distance(glitch->Position(), idle), 0.3f);
}

// The wave goes off where its warning stood, the hero's spot as it was marked: a hero who has stepped out of the
// warning lives, one who stayed in it dies.
TEST(GlitchBoss, ItsWaveGoesOffWhereItsWarningStoodNotWhereTheHeroWent) {
    for (const float stepAside : {0.0f, 8.0f}) {
        SCOPED_TRACE(stepAside);
        BossArena arena(SmallWaveGlitchScene());
        ASSERT_TRUE(arena.RunUntilFight());
        Object& hero = arena.Hero().Self();
        const Vec3 stand = hero.Position();
        // Out of the way of the first attack, the route laid round the hero, and back for the wave.
        const auto line = arena.Find<LineRenderer>();
        ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
        hero.SetPosition(stand + kForward * 40.0f);
        // The line is the route's curve, laid round where the hero stood: no figure reaches farther than a dozen
        // metres.
        float farthest = 0;
        ASSERT_TRUE(arena.RunUntil(
            [&] {
                for (const Vec3& point : line->points)
                    farthest = std::max(farthest, Distance(Flat(point), Flat(stand)));
                return !line->IsEnabled();
            },
            5));
        EXPECT_GT(farthest, 1);
        EXPECT_LT(farthest, 16);
        hero.SetPosition(stand);
        Ref<Object> warning;
        ASSERT_TRUE(arena.RunUntil([&] { return static_cast<bool>(warning = WaveWarning(arena.GetWorld())); }, 5));
        const Vec3 mark = warning->Position();
        hero.SetPosition(mark + kRight * stepAside);

        const Ref<Object> glitch = arena.FindObject("Glitch");
        float closest = Distance(glitch->Position(), mark);
        const auto ring = [&] {
            for (Object* object : arena.GetWorld().Top().Children()) {
                if (object->Find("Reach") && object->Find("Sparks")) return true;
            }
            return false;
        };
        double ringFrom = -1, ringTo = -1;
        arena.RunUntil(
            [&] {
                closest = std::min(closest, Distance(glitch->Position(), mark));
                const double now = arena.GetWorld().GetTime().game;
                if (ring() && ringFrom < 0) ringFrom = now;
                if (!ring() && ringFrom >= 0 && ringTo < 0) ringTo = now;
                return arena.Hero().GetHealthHandler().IsDead();
            },
            5);
        EXPECT_LT(closest, 0.5f);
        EXPECT_EQ(arena.Hero().GetHealthHandler().IsDead(), stepAside == 0);
        if (stepAside == 0) continue;
        // The ring grows to its radius and shrinks back to nothing at the same pace before it goes.
        const Component& boss = *arena.Boss();
        const double grows = Tuned(boss, "_waveRadius") / Tuned(boss, "_waveExpandSpeed");
        ASSERT_GE(ringFrom, 0);
        ASSERT_GE(ringTo, 0);
        EXPECT_NEAR(ringTo - ringFrom, 2 * grows, 0.1);
    }
}

// Once its line is drawn the glitch flies the whole of it, from end to end, and only then goes home.
TEST(GlitchBoss, ItsGlitchFliesTheWholeLineItDrew) {
    BossArena arena(SmallWaveGlitchScene());
    ASSERT_TRUE(arena.RunUntilFight());
    const auto line = arena.Find<LineRenderer>();
    ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
    // The route is laid round where the hero stood; away from it, the hero is out of the glitch's way.
    arena.Hero().Self().SetPosition(arena.Hero().Position() + kForward * 40.0f);
    const Ref<Object> glitch = arena.FindObject("Glitch");
    std::vector<Vec3> flown;
    std::vector<Vec3> drawn;
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            flown.push_back(glitch->Position());
            drawn = line->points;
            return !line->IsEnabled();
        },
        10));
    ASSERT_GE(drawn.size(), 10u);
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Vec3& at : flown) nearest = std::min(nearest, Distance(at, drawn[index]));
        EXPECT_LT(nearest, 1.5f) << "point " << index << " of " << drawn.size();
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

float DistanceToPath(Vec3 point, const std::vector<Vec3>& path) {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 along = path[i] - path[i - 1];
        const float share =
            SquaredLength(along) > 0 ? Clamp01(glm::dot(point - path[i - 1], along) / SquaredLength(along)) : 0;
        nearest = std::min(nearest, Distance(point, path[i - 1] + along * share));
    }
    return nearest;
}

// The route attack draws its line round the hero in two seconds; then the glitch flies it in one, to its end, and
// kills whoever it touches; then it flies home backwards, facing away from its idle point. A hero who stays away
// lives; one who waits at the line's end dies there.
TEST(GlitchBoss, ItsGlitchFliesTheLineInASecondKillsAtItsEndAndGoesHomeBackwards) {
    for (const bool waitAtTheEnd : {false, true}) {
        SCOPED_TRACE(waitAtTheEnd);
        BossArena arena(SmallWaveGlitchScene());
        ASSERT_TRUE(arena.RunUntilFight());
        Object& hero = arena.Hero().Self();
        const auto line = arena.Find<LineRenderer>();
        const Ref<Object> glitch = arena.FindObject("Glitch");
        const Vec3 idle = arena.FindObject("Boss")->Position() + Vec3(2.6f, 2.6f, 0);
        ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
        const double drawn = arena.GetWorld().GetTime().game;
        hero.SetPosition(hero.Position() + kForward * 40.0f);
        ASSERT_TRUE(arena.RunUntil([&] { return arena.GetWorld().GetTime().game >= drawn + 2.02; }, 3));
        ASSERT_TRUE(line->IsEnabled());
        const std::vector<Vec3> route = line->points;
        ASSERT_GT(route.size(), 10U);
        if (waitAtTheEnd) hero.SetPosition(Flat(route.back()));

        ASSERT_TRUE(arena.RunUntil([&] { return !line->IsEnabled(); }, 2));
        EXPECT_NEAR(arena.GetWorld().GetTime().game - drawn, 3, 0.1);
        EXPECT_EQ(arena.Hero().GetHealthHandler().IsDead(), waitAtTheEnd);
        if (waitAtTheEnd) continue;
        EXPECT_LT(Distance(glitch->Position(), route.back()), 0.01f);

        // It sets off home a frame after it lands.
        arena.Step();
        int backwards = 0;
        ASSERT_TRUE(arena.RunUntil(
            [&] {
                const Vec3 away = glitch->Position() - idle;
                if (glm::length(away) > 1) {
                    EXPECT_GT(glm::dot(glitch->Forward(), glm::normalize(away)), 0.99f);
                    ++backwards;
                }
                return Distance(glitch->Position(), idle) < 0.31f;
            },
            5));
        EXPECT_GT(backwards, 5);
    }
}

// The wave's glow and sparks stay inside its ring, so nothing of it shows beyond the reach that kills.
TEST(GlitchBoss, ItsWaveShowsNothingBeyondItsReach) {
    BossArena arena(SmallWaveGlitchScene());
    ASSERT_TRUE(arena.RunUntilFight());
    Object& hero = arena.Hero().Self();
    const auto line = arena.Find<LineRenderer>();
    ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
    const Vec3 stand = hero.Position();
    hero.SetPosition(stand + kForward * 40.0f);
    ASSERT_TRUE(arena.RunUntil([&] { return !line->IsEnabled(); }, 5));
    hero.SetPosition(stand);
    Ref<Object> warning;
    ASSERT_TRUE(arena.RunUntil([&] { return static_cast<bool>(warning = WaveWarning(arena.GetWorld())); }, 5));
    hero.SetPosition(warning->Position() + kRight * 20.0f);

    float widest = 0;
    int frames = 0;
    arena.RunUntil(
        [&] {
            for (Object* object : arena.GetWorld().Top().Children()) {
                if (!object->Find("Reach")) continue;
                const float reach = object->Get<ParticleSystem>()->Radius();
                widest = std::max(widest, reach);
                ++frames;
                for (const char* part : {"Inner", "Sparks"})
                    EXPECT_LE(object->Find(part)->Get<ParticleSystem>()->Radius(), reach) << part;
            }
            return frames > 0 && widest > 2.9f && !arena.FindObject("Reach");
        },
        8);
    EXPECT_GT(widest, 2.9f);
}

// The line warns of the very way the glitch then flies: five points to each piece of the curve and one for its end,
// every one of them on the glitch's flight, whichever figure the route takes.
TEST(GlitchBoss, ItsLineIsTheWayItsGlitchThenFlies) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        // Frames are short, so that the flight is followed closely.
        HeadlessGame arena({.scene = "BossGlitch", .seed = seed, .fps = 600});
        ASSERT_TRUE(arena.RunUntil(
            [&] { return static_cast<bool>(arena.Find<PlayerBehaviour>()->GetBossCombatHandler().GetBoss()); }, 20));
        const auto line = arena.Find<LineRenderer>();
        const Ref<Object> glitch = arena.Find<BossCombatHandler>()->Self().Find("Glitch");
        ASSERT_TRUE(glitch);
        ASSERT_TRUE(arena.RunUntil([&] { return line->IsEnabled(); }, 4));
        Object& hero = arena.Find<PlayerBehaviour>()->Self();
        hero.SetPosition(hero.Position() + kForward * 40.0f);
        std::vector<Vec3> flight, drawn;
        ASSERT_TRUE(arena.RunUntil(
            [&] {
                if (!line->IsEnabled()) return true;
                drawn = line->points;
                flight.push_back(glitch->Position());
                return false;
            },
            5));
        ASSERT_GT(drawn.size(), 5u);
        EXPECT_EQ((drawn.size() - 1) % 5, 0u) << drawn.size() << " points";
        float farthest = 0;
        for (const Vec3& point : drawn) farthest = std::max(farthest, DistanceToPath(point, flight));
        // The flight is followed a frame at a time, and its first frame is already a little way along.
        EXPECT_LT(farthest, 0.25f);
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// Come down onto its warning, the glitch turns to face the hero as its wave goes off, wherever he has gone meanwhile.
TEST(GlitchBoss, ItFacesTheHeroAsItsWaveGoesOff) {
    BossArena arena(SmallWaveGlitchScene());
    ASSERT_TRUE(arena.RunUntilFight());
    Object& hero = arena.Hero().Self();
    const Vec3 stand = hero.Position();
    // The first attack flies a route round the hero, who waits it out far off.
    const auto route = arena.Find<LineRenderer>();
    ASSERT_TRUE(arena.RunUntil([&] { return route->IsEnabled(); }, 4));
    hero.SetPosition(stand + kForward * 40.0f);
    ASSERT_TRUE(arena.RunUntil([&] { return !route->IsEnabled(); }, 5));
    hero.SetPosition(stand);
    Ref<Object> warning;
    ASSERT_TRUE(arena.RunUntil([&] { return static_cast<bool>(warning = WaveWarning(arena.GetWorld())); }, 5));
    hero.SetPosition(warning->Position() + Vec3(-6, 0, 5));
    const Ref<Object> glitch = arena.FindObject("Glitch");
    int frames = 0;
    float worst = 0;
    arena.RunUntil(
        [&] {
            const bool out = std::ranges::any_of(arena.GetWorld().Top().Children(),
                                                 [](Object* one) { return one->Find("Reach") && one->Find("Sparks"); });
            if (out) {
                ++frames;
                worst = std::max(worst, Angle(Flat(glitch->Forward()), Flat(hero.Position() - glitch->Position())));
            }
            return frames > 0 && !out;
        },
        8);
    EXPECT_GT(frames, 10);
    EXPECT_LT(worst, 10) << "degrees off the hero";
}

}  // namespace

}  // namespace flushpoint
