#include <set>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/level/bosses/BossTimerHandler.h"
#include "game/level/bosses/missile/MissleBehaviour.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

// A boss that must be outlasted shows its countdown, going down second by second; one beaten by blows shows none.
TEST(BossFrame, TheArenaShowsTheCountdownOfABossThatMustBeOutlasted) {
    for (const auto& [scene, counts] : {std::pair{"BossBathtub", true}, {"BossSkull", false}}) {
        SCOPED_TRACE(scene);
        BossArena arena(scene);
        ASSERT_TRUE(arena.RunUntilFight());
        arena.ShieldHero();
        arena.Step();
        const Ref<Object> countdown = arena.FindObject("Countdown");
        EXPECT_EQ(countdown && countdown->IsActive(), counts);
        if (!counts || !countdown) continue;
        const Label& text = *countdown->Get<Label>();
        const int first = std::stoi(text.Text());
        EXPECT_EQ(first, arena.Boss()->GetTimer()->GetCurrentTime());
        // It counts the seconds of the clock on the wall, not of the game.
        const double start = arena.GetWorld().GetTime().real;
        arena.RunUntil([&] { return arena.GetWorld().GetTime().real >= start + 5; }, 10);
        EXPECT_NEAR(std::stoi(text.Text()), first - 5, 1);
    }
}

TEST(BossWin, PaysOnceWhenTheCountdownAndTheBosssOwnKillComeTogether) {
    BossArena arena("BossRocket");
    const int balance = arena.Balance(), level = arena.Level(), bossIndex = arena.BossIndex();
    ASSERT_TRUE(arena.RunUntilFight());
    const Ref<BossCombatHandler> boss = arena.Boss();
    boss->GetTimer()->OnTimerElapsed.Raise();
    boss->GetHealthHandler().Kill();
    arena.Step();
    boss->GetHealthHandler().Kill();
    arena.Run(3);
    EXPECT_EQ(arena.Balance(), balance + 500);
    EXPECT_EQ(arena.Level(), level + 1);
    EXPECT_EQ(arena.BossIndex(), bossIndex + 1);

    ASSERT_TRUE(arena.Tap("Go"));
    ASSERT_TRUE(arena.RunUntil([&] { return arena.GetWorld().SceneName() != "BossRocket"; }, 10));
    EXPECT_EQ(arena.GetWorld().SceneName(), "Level1");
    EXPECT_EQ(arena.Balance(), balance + 500);
}

// The countdown runs out in the pause after the crash, whose own kill follows it.
TEST(BossWin, TheRocketsCrashIsAWinThatPaysOnceAsTheClockRunsOut) {
    BossArena arena("BossRocket");
    const int balance = arena.Balance();
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    bool crashed = false;
    ASSERT_TRUE(arena.RunUntil(
        [&] {
            crashed =
                crashed || std::ranges::any_of(arena.GetWorld().FindAll<MissleBehaviour>(), [](const auto* missle) {
                    return static_cast<bool>(missle->Self().template Get<RigidBody>());
                });
            return arena.Boss()->GetHealthHandler().IsDead();
        },
        70));
    EXPECT_TRUE(crashed);
    arena.Run(2);
    EXPECT_EQ(arena.Balance(), balance + 500);
}

class BeatenBoss : public testing::TestWithParam<const char*> {};

// The player may read the win screen as long as they like while the beaten boss flushes away behind it.
TEST_P(BeatenBoss, LiesStillBehindTheWinScreen) {
    BossArena arena(GetParam());
    ASSERT_TRUE(arena.RunUntilFight());
    arena.Boss()->GetHealthHandler().Kill();
    arena.Run(10);
    EXPECT_EQ(arena.GetWorld().SceneName(), GetParam());
    EXPECT_TRUE(arena.GetHands().CanReach("Menu"));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BeatenBoss,
                         testing::Values("BossSaw", "BossRocket", "BossBathtub", "BossGMan", "BossGlitch",
                                         "BossScientist", "BossSkull", "BossTer"));

// The arena hides the hero's buttons for its joystick; its end shows the end screen's buttons and no others.
TEST(ArenaEnd, EitherEndScreenShowsNoneOfTheFightsButtons) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        BossArena arena("BossSaw");
        arena.Prefs().Set("EquippedSkin", "Moxen");
        arena.Load("BossSaw");
        ASSERT_TRUE(arena.RunUntilFight());
        (won ? arena.Boss()->GetHealthHandler() : arena.Hero().GetHealthHandler()).Kill();
        ASSERT_TRUE(arena.RunUntil([&] { return arena.GetHands().CanReach("Menu"); }, 5));
        // The screen lets no touch through, so what is beneath it counts as seen if it is drawn at all.
        for (const Placement& shown : LayOut(arena.GetWorld(), false)) {
            for (const std::string_view button : {"Attack", "Block", "FirstAbility", "SecondAbility", "Joystick"})
                EXPECT_FALSE(shown.object->Name() == button && shown.opacity > 0) << button;
        }
    }
}

bool ShowsControl(World& world, std::string_view name) {
    return std::ranges::any_of(LayOut(world, false), [name](const Placement& shown) {
        return shown.object->Name() == name && shown.opacity > 0;
    });
}

class ArenaStart : public testing::TestWithParam<const char*> {};

// From the first frame of an arena, and again after a restart, the player sees the joystick that the fight is played
// with and never the route's buttons, which do nothing here.
TEST_P(ArenaStart, NeverShowsTheRoutesButtons) {
    BossArena arena(GetParam());
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "restarted" : "loaded");
        if (restarted) {
            ASSERT_TRUE(arena.Tap("StartOver"));
        }
        for (int frame = 0; frame < 90 && !arena.InFight(); ++frame) {
            for (const std::string_view button : {"Attack", "Block"}) {
                EXPECT_FALSE(ShowsControl(arena.GetWorld(), button)) << button << " at frame " << frame;
            }
            arena.Step();
        }
        ASSERT_TRUE(arena.RunUntilFight());
        arena.Step();
        EXPECT_TRUE(ShowsControl(arena.GetWorld(), "Joystick"));
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, ArenaStart,
                         testing::Values("BossSaw", "BossRocket", "BossBathtub", "BossGMan", "BossGlitch",
                                         "BossScientist", "BossSkull", "BossTer"));

/// The colours that a tip might name, as each language writes them.
const std::vector<std::string> kColourWords{"red",   "orange",  "green", "yellow",  "rojo",  "roja",  "naranja",
                                            "verde", "amarill", "красн", "оранжев", "зелён", "зелен", "жёлт"};

class ArenaDeath : public testing::TestWithParam<const char*> {};

// Each boss marks its attacks in colours of its own, the skull's poison in green, so the advice that every arena's
// death screen gives names none: it must hold for whichever boss the player has just lost to.
TEST_P(ArenaDeath, AdviceNamesNoColourThatAnotherBossWouldBelie) {
    for (const char* language : {"English", "Spanish", "Russian"}) {
        SCOPED_TRACE(language);
        BossArena arena(GetParam(), {{"Language", language}});
        ASSERT_TRUE(arena.RunUntilFight());
        arena.Hero().GetHealthHandler().Kill();
        ASSERT_TRUE(arena.RunUntil([&] { return static_cast<bool>(arena.Find<DeathCanvasHandler>()); }, 5));
        arena.Run(1);
        std::string read;
        for (const Placement& shown : LayOut(arena.GetWorld(), false)) {
            if (shown.label && shown.opacity > 0 && shown.object->GetInParent<DeathCanvasHandler>()) {
                read += shown.label->Text() + "\n";
            }
        }
        EXPECT_FALSE(read.empty());
        std::ranges::transform(read, read.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const std::string& word : kColourWords)
            EXPECT_EQ(read.find(word), std::string::npos) << word << " in " << read;
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, ArenaDeath,
                         testing::Values("BossSaw", "BossRocket", "BossBathtub", "BossGMan", "BossGlitch",
                                         "BossScientist", "BossSkull", "BossTer"));

/// What shows that each boss is in the middle of an attack.
struct MidAttack {
    const char* scene;
    std::function<bool(World&)> seen;
};

bool MissileInFlight(World& world) {
    return std::ranges::any_of(world.FindAll<MissleBehaviour>(), [](const MissleBehaviour* missle) {
        return !missle->Self().Parent() || missle->Self().Parent() == &missle->GetWorld().Top();
    });
}

bool Shown(World& world, std::string_view name) {
    const Ref<Object> found = world.FindObject(name);
    return found && found->IsActive();
}

class LeavingMidAttack : public testing::TestWithParam<MidAttack> {};

TEST_P(LeavingMidAttack, RestartsCleanAndLeavesNoCountdownBehind) {
    BossArena arena(GetParam().scene);
    const int balance = arena.Balance();
    arena.ShieldHero();
    ASSERT_TRUE(arena.RunUntil([&] { return arena.InFight() && GetParam().seen(arena.GetWorld()); }, 40));

    ASSERT_TRUE(arena.Tap("StartOver"));
    ASSERT_TRUE(arena.RunUntil([&] { return arena.Boss() && !arena.InFight(); }, 5));
    EXPECT_EQ(arena.GetWorld().SceneName(), GetParam().scene);
    EXPECT_FALSE(MissileInFlight(arena.GetWorld()));
    arena.ShieldHero();
    ASSERT_TRUE(arena.RunUntil([&] { return arena.InFight() && GetParam().seen(arena.GetWorld()); }, 40));

    arena.Load("MainMenu");
    // Longer than any countdown: one that outlived its scene would pay for a fight that was left.
    arena.Run(70);
    EXPECT_EQ(arena.GetWorld().SceneName(), "MainMenu");
    EXPECT_EQ(arena.Balance(), balance);
}

INSTANTIATE_TEST_SUITE_P(Bosses, LeavingMidAttack,
                         testing::Values(MidAttack{"BossSaw", [](World& world) { return Shown(world, "Beam"); }},
                                         MidAttack{"BossRocket", MissileInFlight},
                                         MidAttack{"BossBathtub", MissileInFlight},
                                         MidAttack{"BossGlitch",
                                                   [](World& world) {
                                                       const Ref<LineRenderer> line = world.Find<LineRenderer>();
                                                       return line && line->IsEnabled() && line->points.size() > 10;
                                                   }}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// In the arena every blow that lands on the boss is heard, a kick sound to each.
TEST(BossFight, EveryBlowOnTheBossIsHeard) {
    BossArena arena("BossSaw");
    ASSERT_TRUE(arena.RunUntilFight());
    arena.ShieldHero();
    int blows = 0;
    arena.Boss()->GetHealthHandler().OnDamage.Attach(&arena.Hero().Self(), [&](int) { ++blows; });
    std::set<int> kicks;
    arena.RunUntil(
        [&] {
            for (const auto& sound : arena.GetWorld().GetAudio().Sounds()) {
                if (sound->Clip().starts_with("agents_kick")) kicks.insert(sound->Id());
            }
            return blows >= 4;
        },
        30);
    ASSERT_GE(blows, 4);
    EXPECT_EQ(static_cast<int>(kicks.size()), blows);
}

}  // namespace

}  // namespace flushpoint
