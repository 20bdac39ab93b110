#include <gtest/gtest.h>

#include "engine/effects/LineRenderer.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/level/bosses/BossTimerHandler.h"
#include "game/level/bosses/missile/MissleBehaviour.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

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

/// A colour that a tip may name, as each language writes it.
struct Hue {
    const char* name;
    std::vector<std::string> words;
};

const Hue kOrange{"orange", {"orange", "naranja", "оранжев"}};
const Hue kRed{"red", {"red", "rojo", "rojas", "красн"}};

/// A boss whose marks are never of the given colour.
struct NotOfColour {
    const char* scene;
    Hue hue;
};

class ArenaTips : public testing::TestWithParam<NotOfColour> {};

// The tips that the player reads during the fight and on the death screen speak only of what the player sees.
TEST_P(ArenaTips, NameNoColourTheBossDoesNotShow) {
    for (const char* language : {"English", "Spanish", "Russian"}) {
        SCOPED_TRACE(language);
        BossArena arena(GetParam().scene, {{"Language", language}});
        ASSERT_TRUE(arena.RunUntilFight());
        arena.Run(2);
        arena.Hero().GetHealthHandler().Kill();
        std::string read;
        for (int frame = 0; frame < 180; ++frame) {
            arena.Step();
            for (const Placement& shown : LayOut(arena.GetWorld(), true)) {
                if (shown.label && shown.opacity > 0) read += shown.label->Text() + "\n";
            }
        }
        std::ranges::transform(read, read.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const std::string& word : GetParam().hue.words) EXPECT_EQ(read.find(word), std::string::npos) << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, ArenaTips,
                         testing::Values(NotOfColour{"BossSkull", kOrange}, NotOfColour{"BossBathtub", kRed}),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.hue.name; });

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
