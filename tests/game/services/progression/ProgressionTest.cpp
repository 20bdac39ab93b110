/*
 * Starts games from chosen saved values, acts on the wallet, the stats or the level loader through
 * their Instance pointers, and reads back balances, levels and scene names. The saved values are
 * the shared state: a test seeds them before the services start, and the services write their
 * progress back to them. Most tests use the shipped game, while LevelListSandbox gives the loader
 * short lists of its own. Scene changes go through a transition, so a loaded level is looked for
 * only after the game has run on.
 */
#include <climits>

#include "game/services/progression/LevelLoader.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "support/RouteLevel.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

using SavedValues = std::map<std::string, Preferences::Value>;

// The digits are part of the stored names. With another spelling the tests would seed values that
// the stats handler never reads.
constexpr const char* kLevel = "PlayerLevel42342423423";
constexpr const char* kDamageLevel = "PlayerDamageLevel554553465346";
constexpr const char* kHealthLevel = "PlayerHealthLevel542351324123";

// A price equal to the balance is covered and leaves 0, and a price of 0 is paid even from an
// empty wallet.
TEST(Wallet, PaysOnlyWhatTheBalanceCoversAndTellsInOrder) {
    const struct {
        int balance;
        int price;
        bool paid;
        int left;
    } cases[] = {{99, 100, false, 99}, {100, 100, true, 0}, {250, 100, true, 150}, {0, 0, true, 0}};
    for (const auto& row : cases) {
        HeadlessGame game({.prefs = {{"PlayerWallet", row.balance}}});
        std::vector<std::string> heard;
        PlayerWallet& wallet = *PlayerWallet::Instance;
        // Both listeners write to one list, which is what proves the order: the new balance is
        // told before the purchase.
        wallet.OnBalanceChanged.Attach(&game, [&](int balance) { heard.push_back(Concat("balance ", balance)); });
        wallet.OnPurchase.Attach(&game, [&] { heard.push_back("purchase"); });
        EXPECT_EQ(wallet.MakePurchase(row.price), row.paid) << row.balance;
        EXPECT_EQ(wallet.GetBalance(), row.left) << row.balance;
        // A refused purchase tells nobody anything. The free one still tells both, as "balance 0"
        // and then "purchase".
        const std::vector<std::string> expected =
            row.paid ? std::vector<std::string>{Concat("balance ", row.left), "purchase"} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected) << row.balance;
    }
}

// Both ends are approached from 50 away with a step of 100, so a plain sum would overflow the int;
// the balance stays at the limit instead.
TEST(Wallet, ChipsStopAtTheLimitsOfTheirNumber) {
    {
        HeadlessGame game({.prefs = {{"PlayerWallet", INT_MAX - 50}}});
        PlayerWallet::Instance->Add(100);
        EXPECT_EQ(PlayerWallet::Instance->GetBalance(), INT_MAX);
        // The full limit can be spent in one purchase and leaves exactly 0.
        EXPECT_TRUE(PlayerWallet::Instance->MakePurchase(INT_MAX));
        EXPECT_EQ(PlayerWallet::Instance->GetBalance(), 0);
    }
    HeadlessGame game({.prefs = {{"PlayerWallet", INT_MIN + 50}}});
    // Add takes negative amounts and lets the balance fall below zero, unlike MakePurchase, which
    // refuses what is not covered.
    PlayerWallet::Instance->Add(-100);
    EXPECT_EQ(PlayerWallet::Instance->GetBalance(), INT_MIN);
}

// Each damage level adds 1 to a base of 10 and each health level adds 10 to a base of 100, so
// levels 3 and 5 give 13 and 150. The skin's buff is a share of that sum, with the fraction
// dropped.
TEST(Stats, TheHerosValuesGrowWithTheUpgradesAndTheSkin) {
    const struct {
        const char* skin;
        int damageLevel;
        int healthLevel;
        int damage;
        int health;
    } cases[] = {
        {"Agent", 0, 0, 10, 100},
        {"Agent", 3, 5, 13, 150},
        // Buffs of 0.3 and 0.6: 13 + 3 (3.9 cut short) and 150 + 90.
        {"CameraTitan", 3, 5, 16, 240},
    };
    for (const auto& row : cases) {
        // The skin's own name is also a key, and 1 under it marks the skin as owned.
        HeadlessGame game({.prefs = {{"EquippedSkin", row.skin},
                                     {row.skin, 1},
                                     {kDamageLevel, row.damageLevel},
                                     {kHealthLevel, row.healthLevel}}});
        const PlayerStatsHandler& stats = *PlayerStatsHandler::Instance;
        EXPECT_EQ(stats.GetLeveledDamage(), row.damage) << row.skin << row.damageLevel;
        EXPECT_EQ(stats.GetLeveledHealth(), row.health) << row.skin << row.healthLevel;
        // For CameraTitan at damage level 3 this gives 13, while GetLeveledDamage gives 16 with
        // the buff.
        EXPECT_EQ(stats.LevelDamageValue(10), 10 + row.damageLevel) << "no buff in it";

        // The level is loaded after the values are in place; its hero starts at full health, with
        // the maximum the stats give.
        game.Load("Level1");
        const PlayerBehaviour& hero = *game.Find<PlayerBehaviour>();
        EXPECT_EQ(hero.GetHealthHandler().GetMaxHealth(), row.health);
        EXPECT_EQ(hero.GetHealthHandler().GetHealth(), row.health);
    }
}

// A health level already at INT_MAX stays there when upgraded, yet the upgrade is still told to
// the listeners.
TEST(Stats, UpgradesCountOnAndStopAtTheLimit) {
    HeadlessGame game({.prefs = {{kHealthLevel, INT_MAX}}});
    PlayerStatsHandler& stats = *PlayerStatsHandler::Instance;
    std::vector<int> levels;
    stats.OnLevelUpgrade.Attach(&game, [&](int level) { levels.push_back(level); });
    stats.OnLevelHealthUpgrade.Attach(&game, [&](int level) { levels.push_back(level); });
    stats.UpgradeLevel();
    stats.UpgradeLevel();
    stats.UpgradeHealth();
    EXPECT_EQ(levels, (std::vector{1, 2, INT_MAX}));
    EXPECT_EQ(stats.GetLevel(), 2);
    EXPECT_EQ(stats.GetHealthLevel(), INT_MAX);
    // Ten points for each of INT_MAX levels do not fit an int; a sum that wrapped round could come
    // out negative and leave the hero dead from the start.
    EXPECT_GT(stats.GetLeveledHealth(), 0);
}

// The upgrade starts from the 0 that is read, not from the number stored: INT_MIN becomes 1, not
// INT_MIN + 1. Likewise a damage level of -3 gives 10, not 7.
TEST(Stats, ALevelBelowZeroReadsAsAFreshStartAndAnUpgradeCountsOnFromThere) {
    HeadlessGame game({.prefs = {{kLevel, -1}, {kDamageLevel, -3}, {kHealthLevel, INT_MIN}}});
    PlayerStatsHandler& stats = *PlayerStatsHandler::Instance;
    EXPECT_EQ(stats.GetLevel(), 0);
    EXPECT_EQ(stats.GetLeveledDamage(), 10);
    EXPECT_EQ(stats.GetLeveledHealth(), 100);
    stats.UpgradeHealth();
    stats.UpgradeLevel();
    EXPECT_EQ(stats.GetHealthLevel(), 1);
    EXPECT_EQ(stats.GetLevel(), 1);
    EXPECT_EQ(stats.GetDamageLevel(), 0);
}

/// Plays the next level from the menu, as the play button does, and gives the scene that came.
std::string NextScene(const SavedValues& prefs) {
    HeadlessGame game({.prefs = prefs});
    LevelLoader::Instance->LoadNextLevel();
    game.Run(0.2f);
    // An EXPECT, because the ASSERT macros return without a value and do not compile in a function
    // that returns a string.
    EXPECT_EQ(game.GetWorld().SceneName(), "MainMenu") << "the transition comes first";
    game.Run(1);
    return game.GetWorld().SceneName();
}

// The six levels have the indices 0 to 5. Past the end the order starts over and is not taken as a
// remainder: 40 modulo 6 is 4, which would be Level5, but Level1 comes.
TEST(Levels, TheStoredIndexPicksTheNextLevelAndOneOutOfRangeStartsOver) {
    const struct {
        int index;
        const char* scene;
    } cases[] = {{0, "Level1"}, {1, "Level2"}, {5, "Level6"}, {6, "Level1"}, {40, "Level1"}, {-3, "Level1"}};
    for (const auto& row : cases) {
        EXPECT_EQ(NextScene({{"SavedLevelIndex", row.index}}), row.scene) << row.index;
    }
    // Three wins in a row, or more once the threshold has been lowered, bring a boss.
    for (const int passed : {3, 5}) {
        // Only the start of the name is checked, so the test does not depend on which boss comes
        // first.
        EXPECT_TRUE(NextScene({{"PassedLevelsCount", passed}}).starts_with("Boss")) << passed;
    }
}

TEST(Levels, WinsAdvanceTheLevelsAndABossWinStartsTheCountAgain) {
    // Index 4 is the fifth of six levels, so three wins pass the end of the list: 5, then 6, then
    // 0. No level is loaded in between, so the last step back to 0 is made by the win itself.
    HeadlessGame game({.prefs = {{"SavedLevelIndex", 4}}});
    LevelLoader& levels = *LevelLoader::Instance;
    std::vector<int> indices;
    for (int win = 0; win < 3; ++win) {
        levels.IncreasePassedLevelCount();
        indices.push_back(game.Prefs().GetInt("SavedLevelIndex"));
    }
    // The index may reach the length of the list; the next load wraps it round.
    EXPECT_EQ(indices, (std::vector{5, 6, 0}));
    EXPECT_EQ(levels.GetPassedLevelCount(), 3);
    levels.ResetPassedLevelCount();
    EXPECT_EQ(levels.GetPassedLevelCount(), 0);
    EXPECT_EQ(game.Prefs().GetInt("SavedLevelIndex"), 0) << "a boss leaves the normal levels where they were";
}

TEST(Levels, ALostOrRestartedLevelKeepsTheProgress) {
    HeadlessGame game({.scene = "Level2", .prefs = {{"SavedLevelIndex", 1}, {"PassedLevelsCount", 1}}});
    ASSERT_EQ(game.Play(Bot::Idle, 120), Outcome::Lost);
    // Back in the menu before reading, so that the services' return to it is covered along with
    // the loss.
    game.Load("MainMenu");
    EXPECT_EQ(game.Prefs().GetInt("SavedLevelIndex"), 1);
    EXPECT_EQ(game.Prefs().GetInt("PassedLevelsCount"), 1);
    EXPECT_EQ(game.Prefs().GetInt(kLevel), 0);
}

/// The menu's services, with a level loader of the test's own.
class LevelListSandbox : public ShippedSandbox {
protected:
    // The text of the lists is set inside the braces of the loader's fields, so it has to be
    // fields parted by commas, without braces around them. A boss is due here after two wins,
    // where the shipped game waits for three.
    void PlayWith(const std::string& lists) {
        Play(R"(
children:
  Services:
    extends: services/all
    children:
      Progression:
        components:
          LevelLoader: {_levelCountForBoss: 2, )" +
             lists + "}");
    }

    /// The loader outlives its scene, so each world can try one pair of lists.
    void ExpectNothingLoadedFrom(const std::string& lists, int passedLevels) {
        PlayWith(lists);
        // Decides which list the next load reads: 0 picks the normal levels, 2 reaches the
        // threshold and picks the bosses.
        Prefs().Set("PassedLevelsCount", passedLevels);
        const std::string scene = GetWorld().SceneName();
        {
            const ExpectedErrors errors("empty");
            LevelLoader::Instance->LoadNextLevel();
            // Longer than a transition takes, so a scene that was wrongly on its way would have
            // arrived.
            Run(1.5f);
        }
        EXPECT_EQ(GetWorld().SceneName(), scene) << lists;
    }
};

TEST_F(LevelListSandbox, AnEmptyListOfLevelsIsReportedAndNothingIsLoaded) {
    // The boss list is filled, so the error can only concern the normal levels.
    ExpectNothingLoadedFrom("_levels: [], _bossLevels: [{SceneName: Level6}]", 0);
}

TEST_F(LevelListSandbox, AnEmptyListOfBossLevelsIsReportedAndNothingIsLoaded) {
    ExpectNothingLoadedFrom("_levels: [{SceneName: Level1}], _bossLevels: []", 2);
}

TEST_F(LevelListSandbox, BossLevelsComeAfterSoManyWinsAndTheTestingSceneStandsInForTheOthers) {
    PlayWith(R"(_testing: true, _testingSceneName: Level4,
                _levels: [{SceneName: Level1}, {SceneName: Level2}], _bossLevels: [{SceneName: Level6}])");
    std::vector<std::string> played;
    for (int level = 0; level < 6; ++level) {
        LevelLoader::Instance->LoadNextLevel();
        Run(1);
        played.push_back(GetWorld().SceneName());
        // Level6 appears only in the boss list, so its name tells which kind of level was won and
        // which count to move.
        if (played.back() == "Level6") {
            LevelLoader::Instance->ResetPassedLevelCount();
        } else {
            LevelLoader::Instance->IncreasePassedLevelCount();
        }
    }
    EXPECT_EQ(played, (std::vector<std::string>{"Level4", "Level4", "Level6", "Level4", "Level4", "Level6"}));
    // The normal index goes 0, 1, 2; the load after the boss wraps the 2 back to 0, and two more
    // wins bring it to 2 again. The testing scene replaces what is loaded but does not stop this
    // count.
    EXPECT_EQ(Prefs().GetInt("SavedLevelIndex"), 2);
    EXPECT_EQ(Prefs().GetInt("SavedBossLevelIndex"), 1)
        << "the one boss level: stepped past, wrapped round, stepped past";
}

}  // namespace

}  // namespace flushpoint
