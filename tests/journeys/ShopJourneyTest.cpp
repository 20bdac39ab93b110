/*
 * Plays the menu's shop, promo codes and pumpkin event through taps on a headless game, then
 * checks the screen, the wallet and the owned heroes. The fixture holds one save file for the
 * length of a test, so a restarted game sees what the previous one wrote. Tests of the event set
 * up a daytime server before starting the game, because its address is handed over at the start
 * and its answers are served between frames. Many purchases are double-tapped, and the exact
 * balances then show that they were paid or rewarded once.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "game/menu/shop/PromocodeCanvasHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"
#include "playtest/HeadlessGame.h"
#include "support/DaytimeServer.h"
#include "support/ScratchFolder.h"
#include "support/Taps.h"
#include "support/TimeZone.h"

namespace flushpoint {

namespace {

/// The real menu, kept in a save on disk so that the game can be quit and started again.
class ShopJourney : public testing::Test {
protected:
    void Start(std::map<std::string, Preferences::Value> prefs = {}) {
        // A returning player: the language is chosen and the notice has been read.
        prefs.merge(
            std::map<std::string, Preferences::Value>{{"FirstBoot", 1}, {"CurrencyConvertedNotificationShowed", 1}});
        // emplace destroys a game that is still running before it builds the next, so Start may be
        // called again without Restart.
        _game.emplace(
            HeadlessGame::Options{.prefs = prefs, .saveFile = _folder.Path("save"), .timeServer = TimeServer()});
        // The server answers only after a frame, on the game's own thread, so no date arrives
        // until the game is run.
        if (_server) _game->afterFrame = [this](double) { _server->Serve(); };
    }

    /// The daytime server that the game asks from now on.
    void ServeTheDate(const std::string& answer) { _server.emplace(std::vector<DaytimeServer::Reply>{{answer}}); }

    // Passes no prefs of the test's own, so chips, heroes and used codes can only come back from
    // the save.
    void Restart() {
        _game.reset();
        Start();
    }

    HeadlessGame& Game() { return *_game; }
    // The result of Find is dereferenced unchecked: ask only for paths that exist in the top
    // scene.
    Object& At(std::string_view path) { return *Game().GetWorld().Top().Find(path); }
    const std::string& TextAt(std::string_view path) { return At(path).Get<Label>()->Text(); }
    int Chips() { return PlayerWallet::Instance->GetBalance(); }
    bool Owns(const std::string& hero) { return SkinsHandler::Instance->IsSkinBought(hero); }

    void Tap(std::string_view path) { TapWhenShown(Game(), path); }
    void DoubleTap(std::string_view path) { flushpoint::DoubleTap(Game(), path); }
    void WaitForScene(const std::string& name) { flushpoint::WaitForScene(Game(), name); }
    /// Watches the house advert to its end, which closes it.
    void SitThroughTheAdvert() {
        // The button has to be seen first, or the second wait would be satisfied before the advert
        // had even opened.
        ASSERT_TRUE(Game().RunUntil([&] { return Game().GetHands().CanReach("CloseAdvert"); }, 1));
        ASSERT_TRUE(Game().RunUntil([&] { return !Game().GetHands().CanReach("CloseAdvert"); }, 6));
        Game().Step();
    }
    void Redeem(const std::string& code) {
        Tap("Code");
        Game().GetHands().Type(code);
        DoubleTap("Redeem");
    }
    std::size_t PopUps() { return Game().GetWorld().FindAll<PromocodeCanvasHandler>().size(); }

private:
    std::optional<Endpoint> TimeServer() const { return _server ? std::optional(_server->Address()) : std::nullopt; }

    ScratchFolder _folder;
    TimeZone _zone{"UTC0"};
    std::optional<DaytimeServer> _server;
    // Declared last so that it is destroyed first, while the server that its frame callback uses
    // and the folder of its save still exist.
    std::optional<HeadlessGame> _game;
};

TEST_F(ShopJourney, EarnsChipsFromAdvertsBuysAHeroEquipsItAndPlaysIt) {
    Start({{"PlayerWallet", 1000}});
    Tap("FreeChips");
    DoubleTap("Confirm");
    SitThroughTheAdvert();
    EXPECT_EQ(Chips(), 1100);
    Tap("Close");

    Tap("OpenShop");
    EXPECT_EQ(TextAt("MiddleOffer/Watched"), "0/3");
    DoubleTap("MiddleOffer");
    SitThroughTheAdvert();
    EXPECT_EQ(TextAt("MiddleOffer/Watched"), "1/3");
    Tap("SmallOffer");
    SitThroughTheAdvert();
    // One advert completes the small offer, whose counter is back at 0, while the middle one stays
    // at 1 of 3; the two adverts together bring 100 chips, from 1100 to 1200.
    EXPECT_EQ(TextAt("SmallOffer/Watched"), "0/1");
    ASSERT_EQ(Chips(), 1200);
    EXPECT_FALSE(At("HeroOnDisplay").IsActive()) << "the hero steps off the podium while the shop is open";

    EXPECT_EQ(TextAt("CameraWoman/Price"), "600");
    DoubleTap("CameraWoman/Buy");
    // 1200 less the price of 600; a second charge from the double tap would leave 0.
    EXPECT_EQ(Chips(), 600);
    EXPECT_TRUE(Owns("CameraWoman"));
    Game().Run(2.5f);
    EXPECT_FALSE(Game().GetHands().CanReach("CameraWoman/Buy"));
    // Another hero's button is still within reach, so the missing one above is due to the purchase
    // and not to a closed shop.
    EXPECT_TRUE(Game().GetHands().CanReach("SpeakerWoman/Buy"));

    Tap("Shop/Back");
    Tap("OpenSkins");
    WaitForScene("Skins");
    EXPECT_FALSE(Game().GetHands().CanReach("TvMan/Choose"));
    Tap("CameraWoman/Choose");
    EXPECT_FALSE(At("Slots/Agent/Equipped").IsActive());
    EXPECT_TRUE(At("Slots/CameraWoman/Equipped").IsActive());
    EXPECT_TRUE(At("Preview/CameraWoman").IsActive());
    Tap("Back");
    WaitForScene("MainMenu");
    EXPECT_TRUE(At("HeroOnDisplay/CameraWoman").IsActive());

    Tap("Play");
    WaitForScene("Level1");
    EXPECT_TRUE(Game().FindObject("CameraWoman"));
    Game().Play(Bot::Play, 20);
    // The purchase left 600, so anything above that was earned in the level.
    EXPECT_GT(Chips(), 600);

    Restart();
    EXPECT_TRUE(At("HeroOnDisplay/CameraWoman").IsActive());
    EXPECT_TRUE(Owns("CameraWoman"));
    EXPECT_EQ(TextAt("MiddleOffer/Watched"), "1/3");
}

// A hero is handed over only for its whole price, and the chips are taken only when it is: one chip short buys
// nothing and costs nothing; the exact price buys it and leaves nothing, in the save as on the screen.
TEST_F(ShopJourney, AHeroIsHandedOverForItsWholePriceAndOnlyThenPaidFor) {
    // Both rounds share one save, so the failed purchase has to come first: after the successful
    // one the hero would already be owned.
    for (const int shortBy : {1, 0}) {
        SCOPED_TRACE(shortBy);
        Start();
        const int price = SkinsHandler::Instance->GetSkin("CameraWoman")->Price;
        // Tops up from whatever the save holds. With a price of 600 the first round ends on 599
        // chips, and the second adds 600 - 0 - 599 = 1.
        PlayerWallet::Instance->Add(price - shortBy - Chips());
        Tap("OpenShop");
        DoubleTap("CameraWoman/Buy");
        Game().Run(0.5f);
        EXPECT_EQ(Owns("CameraWoman"), shortBy == 0);
        EXPECT_EQ(Chips(), shortBy == 0 ? 0 : price - shortBy);
        EXPECT_EQ(Game().Prefs().GetInt("PlayerWallet"), Chips());
        Restart();
        EXPECT_EQ(Owns("CameraWoman"), shortBy == 0);
    }
}

TEST_F(ShopJourney, RedeemsEachCodeOnceInAnyLetterCase) {
    Start();
    Tap("OpenShop");
    Redeem("plunger");
    // The code is worth 500 and its button was tapped twice, so the second tap paid nothing.
    EXPECT_EQ(Chips(), 500);
    EXPECT_EQ(PopUps(), 1u);
    EXPECT_EQ(TextAt("Code/Typed"), "");
    Tap("Confirm");
    Game().Run(1);
    EXPECT_EQ(PopUps(), 0u);

    Redeem("PLUNGER");
    // The same code in capitals counts as used: no chips and no pop-up.
    EXPECT_EQ(Chips(), 500);
    EXPECT_EQ(PopUps(), 0u);

    Redeem("Gourd");
    EXPECT_TRUE(Owns("PumpkinAgent"));
    EXPECT_EQ(Chips(), 500);

    Restart();
    Tap("OpenShop");
    // Used codes are remembered in the save, so a new game refuses this one too.
    Redeem("plunger");
    EXPECT_EQ(Chips(), 500);
    EXPECT_EQ(PopUps(), 0u);
    Redeem("encore");
    // This code gives both 200 chips, 500 + 200 = 700, and a hero, who is then no longer for sale
    // in the shop.
    EXPECT_EQ(Chips(), 700);
    EXPECT_TRUE(Owns("SpeakerWoman"));
    Game().Run(2.5f);
    EXPECT_FALSE(Game().GetHands().CanReach("SpeakerWoman/Buy"));
}

class EventJourney : public ShopJourney {
protected:
    // Needs ServeTheDate before Start; the cover over the event lifts once the date has come.
    void WaitForTheDate() {
        ASSERT_TRUE(Game().RunUntil([&] { return !At("Event/Cover").IsActive(); }, 2));
    }
};

TEST_F(EventJourney, ThreePumpkinsClaimTheHeroBeforeTheHuntEnds) {
    // 23:54:53 is 5 minutes and 7 seconds before midnight, so the countdown starts at 7 s; 6 is
    // accepted too, as a second may pass before the label is read.
    ServeTheDate("60247 23-11-11 23:54:53 00 0 0 50.0 UTC(NIST) *");
    Start({{"pumpkingWallet", 3}});
    // No frame has run since Start connected the server, so the answer cannot have come yet.
    EXPECT_EQ(TextAt("Event/Countdown"), "Checking the date...");
    WaitForTheDate();
    // Two days, no hours, five minutes and some seconds: the minutes are not shown.
    EXPECT_THAT(TextAt("Event/Countdown"), testing::MatchesRegex("Ends in 2 d  [67] s"));
    EXPECT_EQ(TextAt("Event/Count"), "3 of 3");
    EXPECT_FALSE(At("Event/Claimed").IsActive());

    DoubleTap("Claim");
    EXPECT_TRUE(Owns("PumpkinAgent"));
    // Claiming the hero does not spend the pumpkins.
    EXPECT_EQ(TextAt("Event/Count"), "3 of 3");
    Game().Run(1);
    EXPECT_TRUE(At("Event/Claimed").IsActive());

    Restart();
    // The fixture's server outlives the first game and gives the second one the same date.
    WaitForTheDate();
    Game().Run(1);
    EXPECT_TRUE(Owns("PumpkinAgent"));
    EXPECT_TRUE(At("Event/Claimed").IsActive());
}

TEST_F(EventJourney, TwoPumpkinsAreNotEnough) {
    ServeTheDate("60247 23-10-30 12:00:00 00 0 0 50.0 UTC(NIST) *");
    Start({{"pumpkingWallet", 2}});
    WaitForTheDate();
    // The date has arrived and the hunt is still on, so being one pumpkin short is what keeps the
    // button from being tapped.
    EXPECT_FALSE(Game().Tap("Claim"));
    Game().Run(1);
    EXPECT_FALSE(Owns("PumpkinAgent"));
}

TEST_F(EventJourney, TheHuntIsOverOnceTheServersDateIsPastTheEnd) {
    ServeTheDate("61403 26-12-29 17:00:00 00 0 0 50.0 UTC(NIST) *");
    // Three pumpkins would be enough for the claim, so the card goes because of the date alone.
    Start({{"pumpkingWallet", 3}});
    ASSERT_TRUE(Game().RunUntil([&] { return !At("Event/Card").IsActive(); }, 2));
}

}  // namespace

}  // namespace flushpoint
