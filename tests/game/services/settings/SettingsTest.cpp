/*
 * Taps through the shipped menu and checks that each switch changes the running game at once and
 * is stored for the next start. Other tests start games on damaged, unreachable or deleted save
 * files and watch which warning banner shows, judging a banner or overlay by whether its opacity
 * is above zero. The rest check the services across scene changes: one of each with its state
 * kept, sounds that are let go when they end, and a transition that outlives the scene it covers.
 * Time moves only when a test runs the game, so the lengths of the runs matter.
 */
#include <set>

#include "engine/audio/Audio.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/services/adverts/AdsHandler.h"
#include "game/services/progression/LevelLoader.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"
#include "game/services/sound/SoundService.h"
#include "game/services/transitions/TransitionHandler.h"
#include "game/services/voice/VoiceActPlayer.h"
#include "support/FakeAdverts.h"
#include "support/RouteLevel.h"
#include "support/ScratchFolder.h"

namespace flushpoint {

namespace {

class Settings : public RouteLevel {
protected:
    Settings() : RouteLevel("MainMenu", {{"FirstBoot", 1}}) {}

    // An ASSERT that fails here ends only this method, not the test that called it.
    void Open() {
        ASSERT_TRUE(TapWhenSettled("OpenSettings"));
        ASSERT_TRUE(RunUntil([&] { return GetHands().CanReach("Settings/Sound"); }, 2));
        // The switch can be reached before the panel has come to rest, so the taps wait a little
        // longer.
        Run(0.5f);
    }
};

TEST_F(Settings, TheSoundSwitchSilencesEverythingAndIsRemembered) {
    EXPECT_EQ(Stored("SoundOn"), 1);
    Open();
    ASSERT_TRUE(Tap("Settings/Sound"));
    EXPECT_EQ(Stored("SoundOn"), 0);
    // Checked against a small bound, so a gain that is nearly but not exactly zero counts as
    // silence.
    EXPECT_LT(GetWorld().GetAudio().Gain(), 0.001f);

    Load("MainMenu");
    // The scene was loaded afresh, so the switch can only have its position from the stored value.
    EXPECT_FALSE(At("Settings/Sound").Get<Toggle>()->IsOn());
    EXPECT_LT(GetWorld().GetAudio().Gain(), 0.001f);
    Open();
    ASSERT_TRUE(Tap("Settings/Sound"));
    EXPECT_EQ(Stored("SoundOn"), 1);
    EXPECT_FLOAT_EQ(GetWorld().GetAudio().Gain(), 1);
}

TEST_F(Settings, TheQualityAndLanguageSwitchesTakeEffectAtOnce) {
    Open();
    // Read before the first tap and checked at the end, so that the two taps are known to have
    // started from 1 and gone 1, 0, 1.
    const int quality = GetWorld().GetDisplay().qualityLevel;
    ASSERT_TRUE(Tap("Settings/LowQuality"));
    EXPECT_EQ(GetWorld().GetDisplay().qualityLevel, 0);
    ASSERT_TRUE(Tap("Settings/LowQuality"));
    EXPECT_EQ(GetWorld().GetDisplay().qualityLevel, 1);
    EXPECT_EQ(quality, 1) << "high quality to begin with";

    // Kept from before the tap, to show that text already on screen changes without a reload.
    const std::string play = TextAt("Home/Play/Text");
    ASSERT_TRUE(Tap("Settings/Language"));
    EXPECT_EQ(Prefs().GetString("Language", ""), "Spanish");
    EXPECT_NE(TextAt("Home/Play/Text"), play);
}

// The language button steps through every language in turn and from the last back to the first; its label names the
// language chosen, the menu speaks it at once, and the choice is the one the next start comes up in.
TEST_F(Settings, TheLanguageButtonStepsThroughEveryLanguageAndWrapsRound) {
    Open();
    const std::vector<std::string> languages = GetWorld().GetLocalization().Languages();
    // With only two languages the next and the previous are the same, and a button stepping
    // backwards would pass.
    ASSERT_GE(languages.size(), 3u);
    const auto at = std::ranges::find(languages, GetWorld().GetLocalization().Language());
    ASSERT_NE(at, languages.end());
    std::size_t index = static_cast<std::size_t>(at - languages.begin());
    // Starts with the wording of the first language. The last of the steps below comes back to
    // that language and adds nothing new, so the set ends with one entry per language if no two
    // share a wording.
    std::set<std::string> plays{TextAt("Home/Play/Text")};
    for (std::size_t step = 0; step < languages.size(); ++step) {
        ASSERT_TRUE(Tap("Settings/Language"));
        index = (index + 1) % languages.size();
        SCOPED_TRACE(languages[index]);
        EXPECT_EQ(GetWorld().GetLocalization().Language(), languages[index]);
        EXPECT_EQ(TextAt("Settings/Language/Text"), languages[index]);
        EXPECT_EQ(Prefs().GetString("Language", ""), languages[index]);
        plays.insert(TextAt("Home/Play/Text"));
    }
    EXPECT_EQ(plays.size(), languages.size()) << "each language words the menu its own way";
    // After a full round the menu is back in the language it began with. One more tap moves off
    // it, so the reload cannot pass merely by starting in the default; index is left as it was,
    // hence the + 1 below.
    ASSERT_TRUE(Tap("Settings/Language"));
    Load("MainMenu");
    EXPECT_EQ(GetWorld().GetLocalization().Language(), languages[(index + 1) % languages.size()]);
}

// Low quality is felt in play: the glitch boss comes without its trail, which high quality draws.
TEST_F(Settings, LowQualityTakesTheGlitchsTrailAway) {
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low);
        // The second round begins in the boss scene left by the first, so the menu is loaded again
        // to reach the switch.
        Load("MainMenu");
        Open();
        // A tap flips the switch, so it is tapped only when it is not already where this round
        // needs it.
        if (At("Settings/LowQuality").Get<Toggle>()->IsOn() != low) {
            ASSERT_TRUE(Tap("Settings/LowQuality"));
        }
        Load("BossGlitch");
        Run(1);
        EXPECT_EQ(static_cast<bool>(GetWorld().FindObject("Trail")), !low);
    }
}

TEST_F(Settings, TheOfflineOverlayComesAndGoesWithTheNetwork) {
    const auto overlayShown = [&] { return FindObject("Offline")->Get<CanvasGroup>()->opacity > 0; };
    // Run for as long as the later waits allow, so an overlay that appeared by mistake while
    // online would have had time to show.
    Run(2.5f);
    EXPECT_FALSE(overlayShown());
    online = false;
    ASSERT_TRUE(RunUntil(overlayShown, 2.5f));
    // The overlay does more than show: it keeps touches from the menu beneath it, until it has
    // gone.
    EXPECT_FALSE(GetHands().CanReach("Home/Play"));
    online = true;
    ASSERT_TRUE(RunUntil([&] { return !overlayShown(); }, 2.5f));
    EXPECT_TRUE(GetHands().CanReach("Home/Play"));
}

TEST(SaveNotice, TheWindowSaysWhenTheSaveWasSetAsideAndWhenWhatIsNewCannotBeKept) {
    const ScratchFolder folder;
    // Present but not a database, so this save is moved aside and a new one can still be kept.
    folder.Write("corrupt.db", "not a database at all");
    // A plain file cannot hold another file, so no save can be made at blocker/save.db.
    folder.Write("blocker", "a file where a folder should be");
    const struct {
        const char* save;
        bool movedAside;
        bool unkept;
    } cases[] = {{"sound.db", false, false}, {"corrupt.db", true, false}, {"blocker/save.db", false, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.save);
        HeadlessGame game({.prefs = {{"FirstBoot", 1}}, .saveFile = folder.Path(row.save)});
        // Looks the banner up at each call, since the scene changes below. The object has to exist
        // even while hidden, because the result is used without a check.
        const auto shown = [&](const char* banner) {
            return game.GetWorld().FindObject(banner)->Get<CanvasGroup>()->opacity > 0;
        };
        game.Run(1);
        EXPECT_EQ(shown("MovedAside"), row.movedAside);
        EXPECT_EQ(shown("Unkept"), row.unkept);
        game.Run(20);
        EXPECT_FALSE(shown("MovedAside")) << "each goes after a while";
        EXPECT_FALSE(shown("Unkept")) << "each goes after a while";

        // Chips won are something new to lose, and the warning comes back with them, in any scene, though not so
        // often that it stays over a fight.
        game.Load("Level1");
        // The game has run about 21 seconds when the chips are first won, too soon for a second
        // warning. After 40 seconds more the next change brings it back, and only where nothing
        // can be kept.
        game.Prefs().Set("PlayerWallet", 100);
        game.Run(1);
        EXPECT_FALSE(shown("Unkept")) << "too soon after the last";
        game.Run(40);
        game.Prefs().Set("PlayerWallet", 200);
        game.Run(1);
        EXPECT_FALSE(shown("MovedAside"));
        EXPECT_EQ(shown("Unkept"), row.unkept);
    }
}

TEST(SaveNotice, ASaveDeletedUnderTheGameIsSaidToBeLostForGoodAndTakesNoMorePurchases) {
    const ScratchFolder folder;
    HeadlessGame game({.prefs = {{"FirstBoot", 1}, {"PlayerWallet", 100}}, .saveFile = folder.Path("save.db")});
    const auto shown = [&](const char* banner) {
        return game.GetWorld().FindObject(banner)->Get<CanvasGroup>()->opacity > 0;
    };
    game.Run(1);
    // Goes through while the save is still there and leaves 90 chips, which the refused purchase
    // below must not touch.
    ASSERT_TRUE(PlayerWallet::Instance->MakePurchase(10));
    std::filesystem::remove(folder.Path("save.db"));
    game.Run(1);
    EXPECT_TRUE(shown("Lost"));
    EXPECT_FALSE(shown("Unkept"));
    // The 90 chips would cover the price; the lost save alone is the reason for refusing.
    EXPECT_FALSE(PlayerWallet::Instance->MakePurchase(10)) << "chips spent on what nobody keeps";
    EXPECT_EQ(PlayerWallet::Instance->GetBalance(), 90);
    // Twice the time after which the other banners have gone.
    game.Run(40);
    EXPECT_TRUE(shown("Lost")) << "it stays: nothing the player does from now on is kept";
}

/// Counts the objects of this name anywhere in the world.
int CountNamed(const Object& parent, const std::string& name) {
    int count = 0;
    // The comparison counts as 0 or 1. The object passed in is not counted itself, only what lies
    // below it, and a name that is not found gives 0.
    for (const Object* child : parent.Children()) count += (child->Name() == name) + CountNamed(*child, name);
    return count;
}

TEST(Services, ComingBackToTheMenuKeepsOneOfEachWithItsState) {
    FakeAdverts network;
    HeadlessGame game({.adverts = &network});
    game.Step();
    // Three wins before the scene changes and one after them: the advert comes at the fourth only
    // if the same handler, with its count, lived through all the loads.
    for (int win = 0; win < 3; ++win) AdsHandler::Instance->TryToShowInterstitial();
    // The menu is reached once from a level and once from itself, and each time its scene brings
    // services that are already there.
    for (const char* scene : {"Level1", "MainMenu", "MainMenu"}) game.Load(scene);

    World& world = game.GetWorld();
    EXPECT_EQ(world.FindAll<PlayerWallet>().size(), 1u);
    EXPECT_EQ(world.FindAll<PlayerStatsHandler>().size(), 1u);
    EXPECT_EQ(world.FindAll<LevelLoader>().size(), 1u);
    EXPECT_EQ(world.FindAll<SkinsHandler>().size(), 1u);
    EXPECT_EQ(world.FindAll<TransitionHandler>().size(), 1u);
    EXPECT_EQ(world.FindAll<VoiceActPlayer>().size(), 1u);
    EXPECT_EQ(world.FindAll<AdsHandler>().size(), 1u);
    EXPECT_EQ(CountNamed(world.Top(), "Offline"), 1) << "the network check piled up";

    AdsHandler::Instance->TryToShowInterstitial();
    EXPECT_EQ(network.shown.size(), 1u) << "the pacing started over";
}

TEST(Services, SoundsPlayByNameAndAnUnknownNamePlaysNothing) {
    HeadlessGame game;
    const int tune = SoundService::PlaySound("musicMenu", true, 0.5f);
    const int click = SoundService::PlaySound("transition");
    ASSERT_TRUE(SoundService::GetAudio(tune));
    ASSERT_TRUE(SoundService::GetAudio(click));
    EXPECT_NE(tune, click);
    // Long enough for the short sound to end, after which its number gives nothing, while the
    // looped one keeps its own.
    game.Run(10);
    EXPECT_TRUE(SoundService::GetAudio(tune)->IsPlaying()) << "a looped sound goes on";
    EXPECT_FALSE(SoundService::GetAudio(click)) << "a short sound has ended";
    SoundService::GetAudio(tune)->Stop();
    // A stopped sound is let go when the game steps, so the number is looked up again only after
    // that.
    game.Step();
    EXPECT_FALSE(SoundService::GetAudio(tune));

    const ExpectedErrors errors("no clip");
    // Even an unknown name gives back a number to look up; it leads to no sound, and the error is
    // reported.
    EXPECT_FALSE(SoundService::GetAudio(SoundService::PlaySound("nothing_at_all")));
}

TEST(Services, ATransitionCoversTheSceneChangeAndThenRemovesItself) {
    HeadlessGame game({.prefs = {{"FirstBoot", 1}}});
    // The count before the load is also the index of the next child added at the top, which is how
    // the overlay is found below.
    const std::size_t before = game.GetWorld().Top().ChildCount();
    LevelLoader::Instance->LoadNextLevel();
    game.Step();
    EXPECT_EQ(game.GetWorld().Top().ChildCount(), before + 1);
    const Ref<Object> overlay = game.GetWorld().Top().Child(before);
    EXPECT_GT(overlay->Get<Canvas>()->order, 30) << "above every screen of the menu";
    ASSERT_TRUE(game.RunUntil([&] { return game.GetWorld().SceneName() == "Level1"; }, 1));
    // The reference turns false once the object is destroyed, so it shows that the overlay is
    // still there after the change and gone later.
    EXPECT_TRUE(overlay) << "the overlay reveals the new scene";
    EXPECT_TRUE(game.RunUntil([&] { return !overlay; }, 3));
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

class LanguageButton : public RouteLevel, public testing::WithParamInterface<const char*> {
protected:
    // GetParam is static in googletest, so it can be called here although the base it comes from
    // is built after RouteLevel.
    LanguageButton() : RouteLevel("MainMenu", {{"FirstBoot", 1}, {"Language", GetParam()}}) {}
};

// The language button names the language the game comes up in, before it is ever pressed.
TEST_P(LanguageButton, NamesTheLanguageTheGameStartsIn) {
    // Makes sure the saved language was really taken up; otherwise the label would be compared
    // with a language the game is not in.
    ASSERT_EQ(GetWorld().GetLocalization().Language(), GetParam());
    ASSERT_TRUE(TapWhenSettled("OpenSettings"));
    ASSERT_TRUE(RunUntil([&] { return GetHands().CanReach("Settings/Language"); }, 2));
    EXPECT_EQ(TextAt("Settings/Language/Text"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Saved, LanguageButton, testing::Values("English", "Spanish", "Russian"));

}  // namespace

}  // namespace flushpoint
