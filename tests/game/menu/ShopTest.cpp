#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/common/HealthHandler.h"
#include "game/menu/halloween/PumpkinWalletHandler.h"
#include "game/menu/halloween/RandomWalletTypeGenerator.h"
#include "game/menu/shop/ShopPanelHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"
#include "playtest/HeadlessGame.h"
#include "support/Sandbox.h"
#include "support/ScratchFolder.h"

namespace flushpoint {

namespace {

/// The game's services, with the shop's pieces in scenes of the test's own.
class ShopPieces : public ShippedSandbox {
protected:
    void PlayWithServices(const std::string& children) {
        Play("children:\n  Services: {extends: services/all}\n" + children);
    }
    int Chips() { return PlayerWallet::Instance->GetBalance(); }
    bool Owns(const std::string& hero) { return SkinsHandler::Instance->IsSkinBought(hero); }
    /// A group panel for the ninja that sells the heroes listed.
    void PlayGroupPanel(const std::string& heroes) {
        PlayWithServices(R"(
  Canvas:
    components: {Canvas: {}}
    children:
      Group:
        extends: shop/panels/duo
        components:
          SkinGroupShopPanelHandler: {_skins: [)" +
                         heroes + "]}\n");
        Get<ShopPanelHandler>("Group").Initialize(*SkinsHandler::Instance->GetSkin("MoxenNinja"));
    }
    /// The shop open on its promo box, which knows these codes, written as the entries of a YAML list.
    void PlayPromoBox(const std::string& codes) {
        PlayWithServices(R"(
  Home:
    components: {Canvas: {}, CanvasGroup: {}}
  Shop:
    extends: shop/screen
    components:
      CanvasGroup: {opacity: 1, interactable: true, blocks: true}
    parts:
      Promo:
        components:
          PromocodeHandler: {_promocodes: [)" +
                         codes + "]}\n");
    }
    void TapTwice(std::string_view path) {
        ASSERT_TRUE(Tap(path)) << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
};

TEST_F(ShopPieces, AGroupWithAnUnknownHeroTakesNoChips) {
    Prefs().Set("PlayerWallet", 9000);
    PlayGroupPanel("Moxen, Nobody");
    {
        const ExpectedErrors unknown("Nobody");
        TapTwice("Group/Buy");
    }
    EXPECT_EQ(Chips(), 9000);
    EXPECT_FALSE(Owns("Moxen"));
}

TEST_F(ShopPieces, AGroupIsPaidForOnceAndGrantsOnlyItsOwnList) {
    Prefs().Set("PlayerWallet", 9000);
    PlayGroupPanel("Moxen, TvMan");
    TapTwice("Group/Buy");
    EXPECT_EQ(Chips(), 4000);
    EXPECT_TRUE(Owns("Moxen"));
    EXPECT_TRUE(Owns("TvMan"));
    EXPECT_FALSE(Owns("MoxenNinja"));
}

TEST_F(ShopPieces, AHeroBoughtByNameIsPaidForOnce) {
    Prefs().Set("PlayerWallet", 9000);
    PlayWithServices("");
    const int price = SkinsHandler::Instance->GetSkin("TvMan")->Price;
    ASSERT_GT(price, 0);
    SkinsHandler::Instance->BuySkin("TvMan");
    SkinsHandler::Instance->BuySkin("TvMan");
    EXPECT_TRUE(Owns("TvMan"));
    EXPECT_EQ(Chips(), 9000 - price);
}

TEST_F(ShopPieces, ACodeForAnUnknownHeroGrantsNothingHoweverOftenItIsTyped) {
    PlayPromoBox(
        "{Key: GHOST, Description: promo.plunger, GiveChips: true, ChipsAmount: 500, OpenSkin: true, SkinId: Nobody}");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const ExpectedErrors unknown("Nobody");
        ASSERT_TRUE(Tap("Code"));
        GetHands().Type("ghost");
        ASSERT_TRUE(Tap("Redeem"));
    }
    EXPECT_EQ(Chips(), 0);
    EXPECT_EQ(Prefs().GetInt("PromoKeyGHOST"), 0);
}

TEST_F(ShopPieces, ACodeMatchesInEitherLetterCaseInEveryShippedLanguage) {
    PlayPromoBox(
        "{Key: PLUNGER, Description: promo.plunger, GiveChips: true, ChipsAmount: 1},"
        "{Key: ЁЛКА, Description: promo.plunger, GiveChips: true, ChipsAmount: 10},"
        "{Key: NIÑO, Description: promo.plunger, GiveChips: true, ChipsAmount: 100},"
        "{Key: ÇÁÉÍÓÚÜ, Description: promo.plunger, GiveChips: true, ChipsAmount: 1000}");
    // A different letter is not a different case: Е is not Ё, and N is not Ñ.
    for (const char* typed : {"еЛКА", "nino", "plunger", "ёлка", "Niño", "çáéíóúü"}) {
        ASSERT_TRUE(Tap("Code"));
        GetHands().Type(typed);
        ASSERT_TRUE(Tap("Redeem"));
        Step();
        if (FindObject("PromoPopup")) {
            GetHands().PressKey("Return");
            Run(1);
        }
    }
    EXPECT_EQ(Chips(), 1111);
    EXPECT_EQ(Prefs().GetInt("PromoKeyЁЛКА"), 1);
}

TEST_F(ShopPieces, ABossPaysOnePumpkinHoweverOftenItDies) {
    PlayWithServices(R"(
  Boss:
    components:
      HealthHandler: {_startHealthAmount: 100}
      PumpkinSpawnOnBossDeath: {_canvasPrefab: halloween/reward}
)");
    Get<HealthHandler>("Boss").Kill();
    Get<HealthHandler>("Boss").Kill();
    Step();
    EXPECT_EQ(PumpkinWalletHandler::Instance->GetBalance(), 1);
    EXPECT_TRUE(FindObject("Reward"));
}

TEST(WalletPicture, IsDrawnAgainWhenTheStoredOneIsNotOfTheThreeAndThenKept) {
    const ScratchFolder folder;
    for (const int stored : {-1, 3, 70}) {
        std::filesystem::remove(folder.Path("save"));
        int drawn = 0;
        {
            const HeadlessGame game({.prefs = {{"RandomWalletImageIndex", stored}}, .saveFile = folder.Path("save")});
            drawn = RandomWalletTypeGenerator::Instance->GetWalletImageIndex();
        }
        EXPECT_GE(drawn, 0) << stored;
        EXPECT_LE(drawn, 2) << stored;
        const HeadlessGame again({.saveFile = folder.Path("save")});
        EXPECT_EQ(RandomWalletTypeGenerator::Instance->GetWalletImageIndex(), drawn) << stored;
    }
}

TEST(CurrencyNotice, ShowsOnTheFirstVisitToTheMenuOnly) {
    HeadlessGame game({.prefs = {{"FirstBoot", 1}}});
    EXPECT_TRUE(game.FindObject("CurrencyNotice"));
    game.Load("MainMenu");
    EXPECT_FALSE(game.FindObject("CurrencyNotice"));
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

/// The list is as long as its panels and its last card: a hero on sale without a panel of its own (the event hero is
/// sold in its own shop) leaves no empty row at the end.
TEST(ShopList, EndsWithItsLastCard) {
    for (const bool ownsTheCameraWoman : {false, true}) {
        std::map<std::string, Preferences::Value> prefs{{"FirstBoot", 1}};
        if (ownsTheCameraWoman) prefs["CameraWoman"] = 1;
        HeadlessGame game({.prefs = prefs});
        game.Run(1);
        const Ref<Object> list = game.FindObject("List");
        ASSERT_TRUE(list);
        // The cards with the list's gap of 10 between each two.
        float cards = -10;
        for (const Object* child : list->Children()) {
            if (child->IsActive()) cards += child->Get<Rect>()->size.y + 10;
        }
        EXPECT_FLOAT_EQ(list->Get<Rect>()->size.y, cards) << ownsTheCameraWoman;
        // The heroes' cards come first, and the card that asks for support stays at the foot of the list.
        ASSERT_GT(list->ChildCount(), 1u);
        EXPECT_EQ(list->Child(list->ChildCount() - 1).Name(), "Support") << ownsTheCameraWoman;
        EXPECT_EQ(SkinsHandler::Instance->IsSkinBought("CameraWoman"), ownsTheCameraWoman);
    }
}

}  // namespace

}  // namespace flushpoint
