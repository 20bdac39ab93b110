#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "playtest/HeadlessGame.h"
#include "support/ScratchFolder.h"

extern char** environ;

namespace flushpoint {

namespace {

constexpr const char* kWallet = "PlayerWallet";
constexpr const char* kDamageLevel = "PlayerDamageLevel554553465346";
constexpr const char* kHealthLevel = "PlayerHealthLevel542351324123";
constexpr int kStartingChips = 10'000'000;
constexpr int kUpgradePrice = 100;

/// The game in a process of its own, buying forty upgrades in the menu as fast as the buttons let it.
pid_t StartBuying(const std::string& save) {
    std::vector<std::string> words{
        ProgramFolder() + "/playtest", "--scene", "MainMenu", "--save", save, "--bot", "idle", "--seconds", "0"};
    for (int pair = 0; pair < 20; ++pair) {
        for (const char* button : {"DamageUpgrade", "HealthUpgrade"}) words.insert(words.end(), {"--tap", button});
    }
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failure = posix_spawn(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failure == 0 ? child : -1;
}

int Upgrades(const Preferences& save) { return save.GetInt(kDamageLevel) + save.GetInt(kHealthLevel); }

/// So many rounds by default; more with FLUSHPOINT_KILLS set.
int Rounds() {
    const char* asked = std::getenv("FLUSHPOINT_KILLS");
    return asked ? std::max(1, std::atoi(asked)) : 20;
}

TEST(SaveKillJourney, AGameKilledAtAnyMomentOfItsPurchasesLeavesASaveThatOpensWithNoChipsPaidForNothing) {
    const ScratchFolder folder;
    const std::string file = folder.Path("save.db");
    {
        // A returning player with chips to spare: nothing on the menu stands in the way of the buttons.
        HeadlessGame seed(
            {.prefs = {{kWallet, kStartingChips}, {"FirstBoot", 1}, {"CurrencyConvertedNotificationShowed", 1}},
             .saveFile = file});
    }
    // One run to its end shows how long a run takes on this machine, and that it buys all forty.
    const auto start = std::chrono::steady_clock::now();
    const pid_t whole = StartBuying(file);
    ASSERT_GT(whole, 0);
    ASSERT_EQ(waitpid(whole, nullptr, 0), whole);
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    int bought = Upgrades(Preferences(file));
    ASSERT_EQ(bought, 40);

    std::mt19937 moments(11);
    std::uniform_int_distribution<long> microseconds(0, length.count());
    // A busy machine can slow the later runs so that every kill lands before the first purchase; the rounds go on,
    // a few more at most, until one has been killed with purchases made.
    const int rounds = Rounds();
    for (int round = 0; round < rounds || (bought == 40 && round < rounds * 5); ++round) {
        SCOPED_TRACE(round);
        const pid_t child = StartBuying(file);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(moments)));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);

        const Preferences save(file);
        const int upgrades = Upgrades(save);
        EXPECT_EQ(save.GetInt(kWallet), kStartingChips - kUpgradePrice * upgrades);
        EXPECT_GE(upgrades, bought) << "a purchase that was saved has gone";
        bought = upgrades;
    }
    EXPECT_GT(bought, 40) << "no round was killed after its first purchase";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
}

}  // namespace

}  // namespace flushpoint
