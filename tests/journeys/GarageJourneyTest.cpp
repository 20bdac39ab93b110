/*
 * Checks how the garage's roads are bought and driven, first in a stage with two tiny roads and
 * prices of its own, then in the full game from the menu on. Start opens a game on the fixture's
 * save file, and the tests then tap buttons and compare the wallet, the car's parts and the scene.
 * Calling Start again without prefs plays a player who quits and comes back, since the file
 * carries chips and roads over. The garage and the wallet are reached through static instances, so
 * a game has to be started before either is read.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/garage/GarageLevelsHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "playtest/HeadlessGame.h"
#include "support/ScratchFolder.h"
#include "support/Taps.h"

namespace flushpoint {

namespace {

/// The shipped garage, with two roads of the test's own in place of the car's levels.
class GarageJourney : public testing::Test {
protected:
    GarageJourney() {
        _content.AddFile("scenes/Road1", "children: {Ground: {shape: plane, size: 20, color: asphalt}}");
        _content.AddFile("scenes/Road2", "children: {Ground: {shape: plane, size: 20, color: asphalt}}");
        // Only the garage's list of levels is replaced here; the other services come as
        // services/all defines them. The prices matter to the sums below: the first road costs
        // nothing, the second 1500.
        _content.AddFile("scenes/Home", R"(
children:
  Services:
    extends: services/all
    children:
      Garage:
        components:
          GarageLevelsHandler:
            _levels:
              - {SceneName: Road1, Price: 0}
              - {SceneName: Road2, Price: 1500}
)");
    }

    void Start(std::map<std::string, Preferences::Value> prefs = {}) {
        // The old stage goes before the next one opens, so that two never hold the same save file
        // at once.
        _stage.reset();
        _stage.emplace(_content, GameOptions{.prefs = prefs, .saveFile = _folder.Path("save")});
        // Home brings in the services. They outlive it: the roads hold nothing but ground, yet the
        // garage is still reached while Road1 is loaded.
        Game().Load("Home");
    }
    /// Shows the garage and lets its robot's progress play, which it does once for each road passed.
    void Enter() {
        // Fits only a visit with progress still to show, since it waits for Continue. Tests that
        // come back with nothing new load the garage directly.
        Game().Load("Garage");
        Tap("Continue");
        Game().Run(1);
    }
    bool Paid(std::string_view tile) { return At(std::string(tile) + "/Paid").Get<Image>()->IsEnabled(); }

    Stage& Game() { return *_stage; }
    Object& At(std::string_view path) { return *Game().GetWorld().Top().Find(path); }
    bool CanTap(std::string_view path) { return Game().GetHands().CanReach(path); }
    GarageLevelsHandler& Garage() { return *GarageLevelsHandler::Instance; }
    int Chips() { return PlayerWallet::Instance->GetBalance(); }
    std::size_t Sparks() {
        // Counts the car's direct children of that exact name, so a purchase that went through
        // twice would show as 2.
        return std::ranges::count(At("CarBay/Car").Children(), std::string("UpgradeSparks"), &Object::Name);
    }

    void Tap(std::string_view path) { TapWhenShown(Game(), path); }
    void WaitForScene(const std::string& name) { flushpoint::WaitForScene(Game(), name); }

private:
    // Members are destroyed in reverse order, so the stage goes first, while its content and its
    // save folder still exist.
    Content _content;
    ScratchFolder _folder;
    std::optional<Stage> _stage;
};

TEST_F(GarageJourney, TheFirstRoadIsFreeAndTheSecondIsBoughtOnceThenDriven) {
    Start({{"PlayerWallet", 4000}});
    Enter();
    ASSERT_TRUE(Game().RunUntil([&] { return CanTap("Drive"); }, 3));
    EXPECT_FALSE(CanTap("Buy"));
    EXPECT_FALSE(At("GunTile/Highlight").IsActive());
    EXPECT_TRUE(At("Car/Barrels/Gun").IsActive());
    EXPECT_FALSE(At("Car/Armor").IsActive());
    Tap("Drive");
    WaitForScene("Road1");

    // The open world's win screen counts the road as passed.
    Garage().HandleLevelPassed();
    Enter();
    Tap("Buy");
    // The second tap follows with no wait. The 2500 chips left would cover another 1500, so an
    // empty wallet is not what stops a second sale.
    Game().Tap("Buy");
    EXPECT_EQ(Chips(), 2500);
    EXPECT_EQ(Sparks(), 1u);
    // The free road is not counted as bought, so the second road brings the count to 1.
    EXPECT_EQ(Garage().GetBoughtLevelsCount(), 1);
    EXPECT_TRUE(At("Car/Armor").IsActive());
    EXPECT_FALSE(CanTap("Drive"));

    // With no prefs given, the 2500 chips and the bought road can come only from the save.
    Start();
    Game().Load("Garage");
    EXPECT_EQ(Chips(), 2500);
    EXPECT_FALSE(CanTap("Continue"));
    Tap("Drive");
    EXPECT_FALSE(CanTap("Buy"));
    WaitForScene("Road2");
}

TEST_F(GarageJourney, OnlyTheCurrentRoadIsOffered) {
    // One road passed makes the second one current, so the armour tile is lit and 1500 is its
    // price.
    Start({{"GaragePassedLevelCount", 1}, {"PlayerWallet", 2000}});
    Enter();
    EXPECT_TRUE(At("ArmorTile/Highlight").IsActive());
    EXPECT_EQ(At("Buy/Price").Get<Label>()->Text(), "1500");
    EXPECT_TRUE(Paid("GunTile"));
    EXPECT_FALSE(Paid("ArmorTile"));

    Tap("GunTile");
    Game().Run(0.5f);
    EXPECT_FALSE(CanTap("Buy"));
    EXPECT_FALSE(CanTap("Drive"));
    // Looking at a passed road moves the highlight and takes both buttons away, but the label
    // keeps the current road's price.
    EXPECT_EQ(At("Buy/Price").Get<Label>()->Text(), "1500");
    EXPECT_TRUE(At("GunTile/Highlight").IsActive());
    EXPECT_FALSE(At("ArmorTile/Highlight").IsActive());

    Tap("ArmorTile");
    Tap("Buy");
    EXPECT_TRUE(Paid("ArmorTile"));
}

TEST_F(GarageJourney, TooFewChipsBuyNothing) {
    // One chip short of the price. The button stays within reach, so the refusal shows only in the
    // unchanged wallet, count and sparks.
    Start({{"GaragePassedLevelCount", 1}, {"PlayerWallet", 1499}});
    Enter();
    Tap("Buy");
    Game().Run(1);
    EXPECT_EQ(Chips(), 1499);
    EXPECT_EQ(Garage().GetBoughtLevelsCount(), 0);
    EXPECT_EQ(Sparks(), 0u);
    EXPECT_TRUE(CanTap("Buy"));
}

TEST_F(GarageJourney, AfterTheLastRoadTheRobotIsLaunched) {
    // Both roads are passed, so there is no current one: the car's bay is hidden and Launch takes
    // the place of Drive.
    Start({{"GaragePassedLevelCount", 2}, {"GarageBoughtedLevelCount", 1}, {"PlayerWallet", 5000}});
    Game().Load("Garage");
    EXPECT_FALSE(At("CarBay").IsActive());
    // Its progress plays first, once.
    Tap("Continue");
    Tap("Launch");
    WaitForScene("Robot");
    EXPECT_EQ(Chips(), 5000);
}

TEST_F(GarageJourney, TheCarOnShowWearsWhatHasBeenPaidFor) {
    // Gun, armour, saws, twin gun and turbo for each count of roads paid for; past the last the scene's own car stays.
    const std::vector<std::string> fitted = {"10000", "11000", "11100", "01110", "01111", "01111"};
    // The parts follow the saved count and not the list of levels, which has just two roads here.
    // At 3 the twin gun takes the gun's place: 11100 becomes 01110.
    for (int bought = 0; bought < std::ssize(fitted); ++bought) {
        Start({{"GarageBoughtedLevelCount", bought},
               {"GaragePassedLevelCount", 1},
               {"PlayedRobotAnimsForLevelsPassed", 1}});
        Game().Load("Garage");
        std::string shown;
        for (const char* part : {"Car/Barrels/Gun", "Car/Armor", "Car/Saw", "Car/DoubleGun", "Car/Turbo"}) {
            shown += At(part).IsActive() ? '1' : '0';
        }
        EXPECT_EQ(shown, fitted[bought]) << bought;
    }
}

TEST_F(GarageJourney, TheModelRefusesWhatTheScreenNeverOffers) {
    Start({{"PlayerWallet", 5000}});
    Game().Load("Garage");
    // The first road is current and free, and buying it is refused.
    EXPECT_FALSE(Garage().BuyLevel());
    Garage().HandleLevelPassed();
    ASSERT_TRUE(Garage().BuyLevel());
    EXPECT_FALSE(Garage().BuyLevel());
    EXPECT_EQ(Chips(), 3500);

    Garage().HandleLevelPassed();
    // This makes three passes for two roads, so the count runs beyond the list and there must be
    // no current level.
    Garage().HandleLevelPassed();
    EXPECT_EQ(Garage().GetCurrentLevel(), nullptr);
    EXPECT_FALSE(Garage().BuyLevel());
    // With no level to play, the call must leave the garage loaded; two seconds give a wrong load
    // time to show.
    Garage().PlayLevel();
    Game().Run(2);
    EXPECT_EQ(Game().GetWorld().SceneName(), "Garage");
    EXPECT_EQ(Chips(), 3500);
}

/// The shipped garage and its car levels, from the menu's button on.
class RoadTrip : public testing::Test {
protected:
    void Start(std::map<std::string, Preferences::Value> prefs = {}) {
        _game.reset();
        _game.emplace(HeadlessGame::Options{.prefs = prefs, .saveFile = _folder.Path("save")});
    }

    HeadlessGame& Game() { return *_game; }
    int Chips() { return PlayerWallet::Instance->GetBalance(); }
    void Tap(std::string_view path) { TapWhenShown(Game(), path); }
    void EnterTheGarage() {
        Tap("OpenGarage");
        WaitForScene(Game(), "Garage");
    }

private:
    ScratchFolder _folder;
    std::optional<HeadlessGame> _game;
};

TEST_F(RoadTrip, WinsTheFirstRoadThenBuysTheSecondOnceAndDrivesIt) {
    Start({{"FirstBoot", 1},
           {"CurrencyConvertedNotificationShowed", 1},
           {"LevelsNeededToUnclockOpenWorldKey", 0},
           {"PlayerWallet", 4000}});
    EnterTheGarage();
    Tap("Continue");
    Tap("Drive");
    WaitForScene(Game(), "Car1");
    ASSERT_EQ(Game().Play(Bot::Play, 300), Outcome::Won);
    // The win screen pops in first.
    Game().Run(1);
    Tap("Menu");
    WaitForScene(Game(), "MainMenu");
    const int chips = Chips();
    // Winning the road pays exactly 2000 on top of the 4000 at the start, and the purchase below
    // leaves 4500.
    EXPECT_EQ(chips, 6000);

    EnterTheGarage();
    // The robot's first part comes home.
    Tap("Continue");
    EXPECT_EQ(Game().GetWorld().Top().Find("Buy/Price")->Get<Label>()->Text(), "1500");
    DoubleTap(Game(), "Buy");
    EXPECT_EQ(Chips(), chips - 1500);
    EXPECT_TRUE(Game().FindObject("Armor")->IsActive());

    Start();
    EnterTheGarage();
    EXPECT_FALSE(Game().GetHands().CanReach("Continue"));
    EXPECT_FALSE(Game().GetHands().CanReach("Buy"));
    Tap("Drive");
    WaitForScene(Game(), "Car2");
}

}  // namespace

}  // namespace flushpoint
