/*
 * Plays the route levels as a player would, through wins, deaths, restarts, upgrades and the
 * claw's grab, and checks what reaches the save and the screen. Most fixtures build on RouteLevel
 * and differ in the scene and prefs they start from; a test lets a bot play or taps by itself,
 * then reads stored values, screen texts and which buttons are within reach. Scene changes and
 * settling screens take time, so a tap is followed by a wait before the next check. The last test
 * runs whole games of its own and measures the health bars on every frame of a melee.
 */
#include <climits>

#include "engine/platform/Localization.h"
#include "game/level/enemies/claw/EnemyClawerCombatHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/input/TempInputCanvas.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
#include "game/services/voice/SubtitleVisual.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"
#include "support/OnScreen.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

class MenuJourney : public RouteLevel {
protected:
    MenuJourney() : RouteLevel("MainMenu") {}
};

TEST_F(MenuJourney, ANewPlayerWinsTheFirstLevelGoesOnToTheNextAndBuysAnUpgrade) {
    // The language picker lies over a new player's menu, so Play is out of reach until the choice
    // is confirmed.
    EXPECT_FALSE(GetHands().CanReach("Home/Play"));
    ASSERT_TRUE(Tap("LanguagePicker/Confirm"));
    ASSERT_TRUE(TapWhenSettled("Home/Play"));
    ASSERT_TRUE(LoadsScene("Level1"));

    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    EXPECT_GE(Stored("PlayerWallet"), 100);
    EXPECT_EQ(Stored("PlayerLevel42342423423"), 1);
    EXPECT_EQ(Stored("PassedLevelsCount"), 1);
    ASSERT_TRUE(TapWhenSettled("Go"));
    ASSERT_TRUE(LoadsScene("Level2"));

    GetHands().PressKey("Escape");
    // The wait is expected to run out: a scene change would need time to show, so checking at once
    // would prove nothing.
    EXPECT_FALSE(LoadsScene("MainMenu", 1)) << "the level's controls have no way to the menu but its end screens";
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    ASSERT_TRUE(TapWhenSettled("Menu"));
    ASSERT_TRUE(LoadsScene("MainMenu"));
    Run(1);
    EXPECT_FALSE(GetHands().CanReach("LanguagePicker/Confirm"));
    EXPECT_EQ(TextAt("Progress/Level"), "2");

    // What the wins paid is known only as a lower bound, so the price of 100 is measured against
    // the balance just before the tap.
    const int before = Stored("PlayerWallet");
    ASSERT_TRUE(TapWhenSettled("DamageUpgrade"));
    Run(0.5f);
    EXPECT_EQ(Stored("PlayerWallet"), before - 100);
    EXPECT_EQ(Stored("PlayerDamageLevel554553465346"), 1);
    EXPECT_EQ(TextAt("DamageUpgrade/Level"), "1");
    EXPECT_EQ(TextAt("DamageUpgrade/Value"), "11");
}

class TopUpgradeJourney : public RouteLevel {
protected:
    // One upgrade stands at the largest int, where adding one would overflow, and the other a
    // single step below it. The wallet could pay for five, so chips are never the reason for a
    // refusal.
    TopUpgradeJourney()
        : RouteLevel("MainMenu", {{"FirstBoot", 1},
                                  {"CurrencyConvertedNotificationShowed", 1},
                                  {"PlayerWallet", 500},
                                  {"PlayerDamageLevel554553465346", INT_MAX},
                                  {"PlayerHealthLevel542351324123", INT_MAX - 1}}) {}
};

TEST_F(TopUpgradeJourney, AnUpgradeThatCannotRiseAnyMoreTakesNoChips) {
    // The tap itself succeeds, as the button stays within reach at the top level; only the wallet
    // and the stored level show that nothing was sold.
    ASSERT_TRUE(TapWhenSettled("DamageUpgrade"));
    Run(0.5f);
    EXPECT_EQ(Stored("PlayerWallet"), 500);
    EXPECT_EQ(Stored("PlayerDamageLevel554553465346"), INT_MAX);

    // The last level there is still sells, once.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(TapWhenSettled("HealthUpgrade"));
        Run(0.5f);
    }
    // Two taps but one sale: 500 becomes 400, and the second tap finds the level already at its
    // top.
    EXPECT_EQ(Stored("PlayerWallet"), 400);
    EXPECT_EQ(Stored("PlayerHealthLevel542351324123"), INT_MAX);
}

class LevelJourney : public RouteLevel {};

/// The dispatcher's first line says how to fight, and it has been read out in full, with time to take it in, before
/// the first enemy winds up its first blow.
TEST_F(LevelJourney, TheFirstLevelTeachesAttackAndBlockBeforeTheFirstEnemyStrikes) {
    constexpr double kSecondsToRead = 1.5;
    const std::string briefing = GetWorld().GetLocalization().Text("voice.city");
    // Below zero means not yet read.
    double readAt = -1;
    const auto winding = [&] {
        // An enemy is winding up a blow while its Warning child is active; enemies without such a
        // child are passed over.
        return std::ranges::any_of(GetWorld().FindAll<EnemyCombatHandler>(), [](const EnemyCombatHandler* enemy) {
            const Ref<Object> warning = enemy->Self().Find("Warning");
            return warning && warning->IsActive();
        });
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            // The panel may not exist yet, and a line that is only partly shown differs from the
            // briefing, so the time is taken on the first frame with the whole text. This comes
            // before the wind-up check, so that a line completed on that very frame is still
            // recorded.
            const Ref<SubtitleVisual> panel = Find<SubtitleVisual>();
            if (readAt < 0 && panel && panel->Self().Find("Card/Line")->Get<Label>()->Text() == briefing)
                readAt = GetWorld().GetTime().game;
            return winding();
        },
        60));
    // Without this check a briefing that never appeared could pass: with the wind-up at 3 seconds,
    // 3 - (-1) gives 4, well over 1.5.
    ASSERT_GE(readAt, 0) << "the briefing was never shown in full";
    EXPECT_GE(GetWorld().GetTime().game - readAt, kSecondsToRead);
    EXPECT_EQ(HeroHealth().GetHealth(), HeroHealth().GetMaxHealth());
}

TEST_F(LevelJourney, ADeathIsRetriedOnTheSameLevelWithNothingPaid) {
    // The idle bot never wins the level, so the hero falls and the stored values must still be
    // those of a new player.
    ASSERT_EQ(Play(Bot::Idle, 120), Outcome::Lost);
    EXPECT_EQ(Stored("PlayerWallet"), 0);
    EXPECT_EQ(Stored("PlayerLevel42342423423"), 0);
    EXPECT_EQ(Stored("SavedLevelIndex"), 0);

    ASSERT_TRUE(TapWhenSettled("Go"));
    ASSERT_TRUE(LoadsScene("Level1"));
    // The retry has to be a fresh scene: no death screen left over, a living hero at full health,
    // and a level that can still be won.
    EXPECT_FALSE(Find<DeathCanvasHandler>());
    EXPECT_FALSE(HeroHealth().IsDead());
    EXPECT_EQ(HeroHealth().GetHealth(), HeroHealth().GetMaxHealth());
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
}

// The first outcome stands: a hero struck down at the end of the route has won, with no death screen over the win.
TEST_F(LevelJourney, AHeroStruckDownAfterTheWinHasStillWon) {
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    const int chips = Stored("PlayerWallet");
    // The blow is dealt directly, as no enemy need be left. Two seconds then give a death screen
    // time to appear if one were coming.
    HeroHealth().Kill();
    Run(2);
    EXPECT_FALSE(HeroHealth().IsDead());
    EXPECT_FALSE(Find<DeathCanvasHandler>());
    EXPECT_TRUE(GetHands().CanReach("Go"));
    EXPECT_EQ(Stored("PlayerWallet"), chips);
}

TEST_F(LevelJourney, StartingOverMidwayReplaysTheLevelFromItsStart) {
    // The outcome is ignored because the level should still be running. The check on z makes sure
    // that the hero has gone far enough for a return to the start to show.
    Play(Bot::Play, 20);
    ASSERT_GT(Hero().Position().z, 10);
    ASSERT_TRUE(Tap("StartOver"));
    ASSERT_TRUE(LoadsScene("Level1"));
    EXPECT_LT(Hero().Position().z, 1);
    EXPECT_EQ(Stored("SavedLevelIndex"), 0);
}

class ClawJourney : public RouteLevel {
protected:
    ClawJourney() : RouteLevel("Level3") {}

    /// Sends the hero on to the claw and lets it grab.
    void GetClawed() {
        // The claw is kept in a member so that a test can remove it from the scene in the middle
        // of its grab.
        clawer = KillUntil<EnemyClawerCombatHandler>();
        ASSERT_TRUE(clawer);
        ASSERT_TRUE(RunUntil([&] { return Hero().GetClawed(); }, 30));
        // While the hero is held, a temporary canvas takes the input and the usual controls are
        // out of reach. Both must be undone on every way out of the grab.
        ASSERT_TRUE(Find<TempInputCanvas>());
        EXPECT_FALSE(GetHands().CanReach("Attack"));
    }

    // Taps the middle of the screen, with two frames after each tap so that each one counts by
    // itself. Six taps break the hold and five do not.
    void TapScreen(int times) {
        for (int tap = 0; tap < times; ++tap) {
            GetHands().TapAt(GetWorld().GetDisplay().size / 2.0f);
            Step();
            Step();
        }
    }

    Ref<EnemyClawerCombatHandler> clawer;
};

TEST_F(ClawJourney, TappingBreaksFreeAndTheFightGoesOn) {
    GetClawed();
    const int health = HeroHealth().GetHealth();
    Run(2);
    EXPECT_LT(HeroHealth().GetHealth(), health) << "the squeeze hurts";
    TapScreen(5);
    EXPECT_TRUE(Hero().GetClawed()) << "one tap short";
    TapScreen(1);
    // The sixth tap ends the hold at once, but the controls come back later, so the two are
    // checked apart.
    EXPECT_FALSE(Hero().GetClawed());
    // The claw brings the hero back to where it grabbed, and only then gives the controls back.
    ASSERT_TRUE(RunUntil([&] { return GetHands().CanReach("Attack"); }, 3));
    EXPECT_FALSE(Find<TempInputCanvas>());

    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
}

TEST_F(ClawJourney, AClawRemovedWhileItHoldsLetsGo) {
    GetClawed();
    // No tap frees the hero here, so the claw's removal must itself end the hold, take the canvas
    // away and return the controls within one frame.
    clawer->Self().Destroy();
    Step();
    EXPECT_FALSE(Hero().GetClawed());
    EXPECT_FALSE(Find<TempInputCanvas>());
    EXPECT_TRUE(GetHands().CanReach("Attack"));
    const float z = Hero().Position().z;
    Run(3);
    EXPECT_GT(Hero().Position().z, z + 1) << "the hero walks on";
}

TEST_F(ClawJourney, AClawRemovedWhileItBringsTheHeroBackLetsGo) {
    GetClawed();
    TapScreen(6);
    // These two checks pin down the moment under test: the hold is over, but the controls are not
    // back yet. Without them the claw might be removed after it had finished, which would prove
    // nothing.
    ASSERT_FALSE(Hero().GetClawed());
    ASSERT_FALSE(GetHands().CanReach("Attack")) << "the claw is still bringing the hero back";
    clawer->Self().Destroy();
    Step();
    EXPECT_FALSE(Find<TempInputCanvas>());
    EXPECT_TRUE(GetHands().CanReach("Attack"));
    Run(3);
    EXPECT_FALSE(HeroHealth().IsDead());
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

/// In every melee of the route levels, played to the end by the game's own pilot at each shape of screen and with a
/// short, a middling and a tall hero, the hero's bar and the enemy's stay apart, and the hero's shows whole.
TEST(Melee, TheHeroesAndTheEnemysBarsNeverOverlap) {
    for (const char* scene : {"Level1", "Level3", "Level5"}) {
        for (const auto& [hero, window] : std::vector<std::pair<std::string, Vec2>>{{"Agent", {1280, 720}},
                                                                                    {"Agent", {1024, 768}},
                                                                                    {"Agent", {1680, 720}},
                                                                                    {"CameraWoman", {1280, 720}},
                                                                                    {"SpeakerTitan", {1280, 720}}}) {
            const std::string where = Concat(scene, " with ", hero, " at ", window.x, "x", window.y);
            std::map<std::string, Preferences::Value> prefs = ProfileFor(scene);
            prefs[hero] = 1;
            prefs["EquippedSkin"] = hero;
            HeadlessGame game({.scene = scene, .prefs = prefs, .window = window});
            // Counts frames, not separate fights, as do the two counters below.
            int fights = 0;
            int overlaps = 0;
            int cut = 0;
            std::string first;
            // The condition doubles as a probe that runs on every frame. It has to consult the
            // pilot itself, since nothing else plays the game here, and it ends the run once there
            // is an outcome.
            game.RunUntil(
                [&] {
                    const std::optional<Outcome> outcome = game.ConsultPilots(true);
                    PlayerBehaviour& hero = *game.Find<PlayerBehaviour>();
                    const Ref<EnemyCombatHandler> enemy = hero.GetCombatHandler().GetCurrentEnemy();
                    // Bars are compared only while the hero stands against a living enemy; frames
                    // spent walking or after the kill are left out.
                    if (enemy && !hero.GetMovementHandler().IsMoving() && !enemy->GetHealthHandler().IsDead()) {
                        ++fights;
                        const auto mine = BoxOf(game.GetWorld(), *hero.Self().Find("HealthBar"));
                        const auto theirs = BoxOf(game.GetWorld(), *enemy->Self().Find("HealthBar"));
                        // Only the top and bottom edges are checked. A bar without a box on this
                        // frame is skipped.
                        if (mine && (mine->max.y > window.y || mine->min.y < 0)) ++cut;
                        // The count rises only when the boxes meet, as it stands last in the
                        // condition. Its old value is 0 just once, so with three overlapping
                        // frames the count is 3 and the text describes the first.
                        if (mine && theirs && mine->Meets(*theirs) && overlaps++ == 0) {
                            first = Concat(enemy->Self().Name(), ": ", mine->min.x, ",", mine->min.y, " ", mine->max.x,
                                           ",", mine->max.y, " and ", theirs->min.x, ",", theirs->min.y, " ",
                                           theirs->max.x, ",", theirs->max.y);
                        }
                    }
                    return outcome.has_value();
                },
                240);
            // Without a single frame of melee the two zeros below would hold for nothing.
            EXPECT_GT(fights, 0) << where;
            EXPECT_EQ(overlaps, 0) << where << ", first " << first;
            EXPECT_EQ(cut, 0) << where << ": the hero's bar leaves the screen";
        }
    }
}

}  // namespace

}  // namespace flushpoint
