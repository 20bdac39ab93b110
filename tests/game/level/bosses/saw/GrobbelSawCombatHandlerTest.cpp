#include "engine/animation/Animator.h"
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"
#include "game/level/bosses/saw/GrobbelSawTipHandler.h"
#include "support/BossArena.h"
#include "support/OnScreen.h"

namespace flushpoint {

namespace {

/// The saw's arena with the fight begun and a shielded hero that keeps circling, so that it never stands still to
/// strike by itself.
struct CirclingArena : BossArena {
    CirclingArena() : BossArena("BossSaw") {
        EXPECT_TRUE(RunUntilFight());
        ShieldHero();
        GetHands().HoldKey("D", true);
    }
};

TEST(SawBoss, ItsFirstRestLastsUntilItIsHitEvenByAHitThatDoesNoHarm) {
    CirclingArena arena;
    const auto saw = arena.GetWorld().Find<GrobbelSawCombatHandler>();
    ASSERT_FALSE(saw->GetOnCooldown());
    ASSERT_TRUE(arena.RunUntil([&] { return saw->GetOnCooldown(); }, 20));
    arena.Step();
    EXPECT_TRUE(arena.Find<GrobbelSawTipHandler>());
    arena.Run(15);
    EXPECT_TRUE(saw->GetOnCooldown());

    HealthHandler& health = saw->GetHealthHandler();
    const int before = health.GetHealth();
    health.DamageResistance = 100;
    health.ApplyDamage(10);
    EXPECT_EQ(health.GetHealth(), before);
    EXPECT_TRUE(saw->GetReceivedFirstDamage());
    // The tip that told the player to strike it goes out with that first hit.
    const Ref<GrobbelSawTipHandler> tip = arena.Find<GrobbelSawTipHandler>();
    ASSERT_TRUE(tip);
    const Animator& panel = *tip->Self().Find("Panel")->Get<Animator>();
    EXPECT_FALSE(panel.GetBool("Out"));
    arena.Step();
    EXPECT_TRUE(panel.GetBool("Out"));
    // Then it rests its full four and a half seconds, and not much longer.
    arena.Run(4);
    EXPECT_TRUE(saw->GetOnCooldown());
    EXPECT_TRUE(arena.RunUntil([&] { return !saw->GetOnCooldown(); }, 1));
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The tip of the first rest, in every language and at every shape of screen, shows whole and leaves the boss's bar
// in sight.
TEST(SawBoss, ItsTipShowsWholeAndClearOfItsBar) {
    for (const char* language : {"English", "Spanish", "Russian"}) {
        for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)}) {
            const std::string where = Concat(language, " at ", window.x, "x", window.y);
            HeadlessGame arena({.scene = "BossSaw", .prefs = {{"Language", language}}, .window = window});
            ASSERT_TRUE(arena.RunUntil(
                [&] { return static_cast<bool>(arena.Find<PlayerBehaviour>()->GetBossCombatHandler().GetBoss()); },
                20));
            arena.Find<PlayerBehaviour>()->GetHealthHandler().DamageResistance = 100;
            arena.GetHands().HoldKey("D", true);
            ASSERT_TRUE(arena.RunUntil([&] { return static_cast<bool>(arena.Find<GrobbelSawTipHandler>()); }, 20));
            arena.Run(1);
            const auto tip = BoxOf(arena.GetWorld(), *arena.Find<GrobbelSawTipHandler>()->Self().Find("Panel"));
            const auto bar = BoxOf(arena.GetWorld(), *arena.Find<GrobbelSawCombatHandler>()->Self().Find("HealthBar"));
            ASSERT_TRUE(tip && bar) << where;
            EXPECT_GE(tip->min.x, 0) << where;
            EXPECT_GE(tip->min.y, 0) << where;
            EXPECT_LE(tip->max.x, window.x) << where;
            EXPECT_LE(tip->max.y, window.y) << where;
            // The first hit sends the tip away, so the numbers that rise over the bar never meet it.
            EXPECT_FALSE(tip->Meets(*bar)) << where << ": tip " << tip->min.y << ".." << tip->max.y << ", bar "
                                           << bar->min.y << ".." << bar->max.y;
        }
    }
}

// After its beam the boss turns and charges to where the hero stood as the beam went out, and rests there.
TEST(SawBoss, AfterItsBeamItChargesToWhereTheHeroStood) {
    BossArena arena("BossSaw");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto saw = arena.GetWorld().Find<GrobbelSawCombatHandler>();
    const auto beam = [&] {
        const Ref<Object> found = arena.FindObject("Beam");
        return found && found->IsActive();
    };
    ASSERT_TRUE(arena.RunUntil(beam, 15));
    ASSERT_TRUE(arena.RunUntil([&] { return !beam(); }, 10));
    const Vec3 stood = Flat(arena.Hero().Position());
    const float from = Distance(Flat(saw->Position()), stood);
    ASSERT_GT(from, 2);
    // The hero steps well away, so that only the charge brings the boss there.
    arena.Hero().Self().SetPosition(arena.Hero().Position() + Normalized(stood - Flat(saw->Position())) * 6.0f);
    ASSERT_TRUE(arena.RunUntil([&] { return saw->GetOnCooldown(); }, 10));
    EXPECT_LT(Distance(Flat(saw->Position()), stood), 0.1f);
}

// The red ring on the ground before the saw, which shows the player where it cuts, grows in as the first rest begins
// and fades out with the first hit.
TEST(SawBoss, ItsReachIsMarkedRedThroughItsFirstRest) {
    CirclingArena arena;
    const auto saw = arena.GetWorld().Find<GrobbelSawCombatHandler>();
    const Object& zone = *saw->Self().Find("Reach/Zone");
    EXPECT_EQ(zone.LocalScale().x, 0);
    ASSERT_TRUE(arena.RunUntil([&] { return saw->GetOnCooldown(); }, 20));
    arena.Run(1.5f);
    EXPECT_GT(zone.LocalScale().x, 0.9f) << "marked through the rest";
    saw->GetHealthHandler().ApplyDamage(1);
    arena.Run(1);
    EXPECT_EQ(zone.LocalScale().x, 0) << "gone with the first hit";
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The boss turns to where the hero stands before it charges, so that it runs at him saw first.
TEST(SawBoss, ItChargesFacingTheWayItRuns) {
    BossArena arena("BossSaw");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    const auto saw = arena.GetWorld().Find<GrobbelSawCombatHandler>();
    Vec3 was = saw->Position();
    int charging = 0;
    float worst = 0;
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            const Vec3 now = saw->Position();
            const Vec3 moved = Flat(now - was);
            // Backing off it moves away from the hero; charging, toward him.
            if (glm::length(moved) > 0.05f && glm::dot(moved, Flat(arena.Hero().Position() - was)) > 0) {
                ++charging;
                worst = std::max(worst, Angle(moved, Flat(saw->Self().Forward())));
            }
            was = now;
            return saw->GetOnCooldown();
        },
        20));
    EXPECT_GT(charging, 10);
    EXPECT_LT(worst, 5) << "degrees between its heading and its run";
}

}  // namespace

}  // namespace flushpoint
