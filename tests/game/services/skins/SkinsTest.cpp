/*
 * Checks which skins a save owns, what buying one costs, and which hero appears in the level.
 * Ownership is a number stored under the skin's own name and the worn skin is a separate stored
 * name, so the tests seed or read those values around calls on SkinsHandler. The handler settles
 * the starting skin when a game starts, and a level builds its hero from the worn skin when it is
 * loaded. LevelGift adds the card in the menu that promises a skin at a certain player level.
 */
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

TEST(Skins, AFreshSaveOwnsTheStartingSkinAndWearsTheDefault) {
    HeadlessGame game;
    for (const PlayerSkin* skin : SkinsHandler::Instance->GetNotBoughtSkins()) {
        // Reading a number cannot tell a missing key from a stored 0, so the key is looked for
        // first.
        EXPECT_TRUE(game.Prefs().Has(skin->Name)) << skin->Name;
        EXPECT_EQ(game.Prefs().GetInt(skin->Name), 0) << skin->Name;
    }
    // An ASSERT, because taking the front of an empty list on the next line is undefined.
    ASSERT_EQ(SkinsHandler::Instance->GetBoughtSkins().size(), 1u);
    EXPECT_EQ(SkinsHandler::Instance->GetBoughtSkins().front()->Name, "Agent");
    EXPECT_EQ(game.Prefs().GetString("EquippedSkin", ""), "Agent");
}

TEST(Skins, TheStartingSkinIsGivenBackOnEveryRun) {
    // The 0 stored for the starting skin is overruled when the game starts, while the other owned
    // skin stays owned.
    HeadlessGame game({.prefs = {{"Agent", 0}, {"TvMan", 1}}});
    EXPECT_TRUE(SkinsHandler::Instance->IsSkinBought("Agent"));
    EXPECT_TRUE(SkinsHandler::Instance->IsSkinBought("TvMan"));
    EXPECT_FALSE(SkinsHandler::Instance->IsSkinBought("tvman")) << "ids are compared exactly";
}

TEST(Skins, AStoredSkinThatIsNoLongerInTheCatalogueIsPlayedAsTheDefault) {
    for (const std::string stored : {"Retired", "agent", ""}) {
        HeadlessGame game({.scene = "Level1", .prefs = {{"EquippedSkin", stored}}});
        EXPECT_EQ(SkinsHandler::Instance->GetEquippedSkinID(), "Agent") << stored;
        EXPECT_EQ(game.GetWorld().Top().Find("Hero/Visuals")->Child(0).Name(), "Agent") << stored;
        EXPECT_EQ(game.Find<PlayerBehaviour>()->GetHealthHandler().GetMaxHealth(), 100) << stored;
        // The fallback "?" is none of the stored names, so a key that had been removed would fail
        // here.
        EXPECT_EQ(game.Prefs().GetString("EquippedSkin", "?"), stored) << "the save is left as it was";
    }
}

TEST(Skins, TheEquippedSkinIsTheHeroOfTheNextLevel) {
    HeadlessGame game({.prefs = {{"SpeakerWoman", 1}}});
    // Worn before the level is loaded, since it is the load that brings the hero in.
    SkinsHandler::Instance->SetEquippedSkin("SpeakerWoman");
    game.Load("Level1");
    EXPECT_EQ(game.GetWorld().Top().Find("Hero/Visuals")->Child(0).Name(), "SpeakerWoman");
}

TEST(Skins, BuyingPaysTheSkinsPriceOrNothing) {
    // One chip short of the price of 600: the purchase fails whole, and after adding that one chip
    // it leaves 0.
    HeadlessGame game({.prefs = {{"PlayerWallet", 599}}});
    SkinsHandler& skins = *SkinsHandler::Instance;
    skins.BuySkin("CameraWoman");
    EXPECT_FALSE(skins.IsSkinBought("CameraWoman"));
    EXPECT_EQ(PlayerWallet::Instance->GetBalance(), 599);
    PlayerWallet::Instance->Add(1);
    skins.BuySkin("CameraWoman");
    EXPECT_TRUE(skins.IsSkinBought("CameraWoman"));
    EXPECT_EQ(PlayerWallet::Instance->GetBalance(), 0);

    // Plenty of chips, so that the unknown name is the only reason for the two calls to fail. They
    // throw before chips are taken or a key is written.
    PlayerWallet::Instance->Add(5000);
    EXPECT_THROW(skins.BuySkin("Nobody"), Fault);
    EXPECT_THROW(skins.BuyInstant("Nobody"), Fault);
    EXPECT_EQ(PlayerWallet::Instance->GetBalance(), 5000);
    EXPECT_FALSE(game.Prefs().Has("Nobody"));
}

class LevelGift : public RouteLevel {
protected:
    // Starts the player at level 2, below the level of the gift, so the menu shows the card.
    LevelGift() : RouteLevel("MainMenu", {{"PlayerLevel42342423423", 2}}) {}
};

TEST_F(LevelGift, TheGiftIsPromisedFromTheFirstLevelSeenAndGivenWhenItIsReached) {
    EXPECT_EQ(Stored("LevelsToUnlock_CameraWoman"), 8);
    // The spaces around the number keep an 18 or an 80 from passing as 8.
    EXPECT_NE(TextAt("LevelGift/Promise").find(" 8 "), std::string::npos) << TextAt("LevelGift/Promise");
    // Five upgrades, from level 2 to 7, stop one short of the gift. The sixth, further down,
    // reaches 8, and the skin is owned once the menu has been loaded again.
    for (int level = 2; level < 7; ++level) PlayerStatsHandler::Instance->UpgradeLevel();
    Load("MainMenu");
    EXPECT_EQ(Stored("LevelsToUnlock_CameraWoman"), 8) << "the target never moves";
    EXPECT_FALSE(SkinsHandler::Instance->IsSkinBought("CameraWoman"));
    PlayerStatsHandler::Instance->UpgradeLevel();
    Load("MainMenu");
    EXPECT_TRUE(SkinsHandler::Instance->IsSkinBought("CameraWoman"));
    EXPECT_FALSE(FindObject("LevelGift"));
}

// The card leaves the menu once she is owned, bought during the visit or before it, long before her level.
TEST_F(LevelGift, IsNotPromisedForAHeroAlreadyOwned) {
    // Seen first, so that its absence later means it was taken away and not that it never came.
    ASSERT_TRUE(FindObject("LevelGift"));
    // Written straight to the saved values, with no purchase made, so the card has to notice the
    // value itself while the menu runs.
    Prefs().Set("CameraWoman", 1);
    Run(0.5f);
    EXPECT_FALSE(FindObject("LevelGift")) << "bought in the shop during the visit";
    Load("MainMenu");
    Run(0.5f);
    EXPECT_FALSE(FindObject("LevelGift")) << "bought before the visit";
}

}  // namespace

}  // namespace flushpoint
