#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The game in a process of its own, buying forty upgrades in the menu as fast as the buttons let it. It says on
/// `progress` when each tap has been made and saved, so that a kill can be timed by how far the run has got rather
/// than by the clock alone: a machine that stalls a start-up would otherwise see every kill land before a purchase.
struct BuyingRun {
    pid_t child = -1;
    int progress = -1;

    explicit BuyingRun(const std::string& save) {
        std::vector<std::string> words{ProgramFolder() + "/playtest",
                                       "--scene",
                                       "MainMenu",
                                       "--save",
                                       save,
                                       "--bot",
                                       "idle",
                                       "--seconds",
                                       "0",
                                       "--verbose"};
        for (int pair = 0; pair < 20; ++pair) {
            for (const char* button : {"DamageUpgrade", "HealthUpgrade"}) words.insert(words.end(), {"--tap", button});
        }
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&streams, ends[1], STDERR_FILENO);
        if (posix_spawn(&child, arguments[0], &streams, nullptr, arguments.data(), environ) != 0) child = -1;
        posix_spawn_file_actions_destroy(&streams);
        close(ends[1]);
        progress = ends[0];
    }
    ~BuyingRun() {
        if (progress >= 0) close(progress);
    }
    BuyingRun(const BuyingRun&) = delete;
    BuyingRun& operator=(const BuyingRun&) = delete;

    /// Waits until the first purchase has been saved; false if the run ended without one.
    bool AwaitFirstPurchase() const {
        std::string said;
        char chunk[4096];
        while (said.find("tapped ") == std::string::npos) {
            const ssize_t got = read(progress, chunk, sizeof chunk);
            if (got <= 0) return false;
            said.append(chunk, static_cast<std::size_t>(got));
        }
        return true;
    }
    /// Reads the rest of what the run says, so that it never waits on a full stream, until it has gone.
    void Wait() const {
        char chunk[4096];
        while (read(progress, chunk, sizeof chunk) > 0) {
        }
        waitpid(child, nullptr, 0);
    }
};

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
    // One run to its end shows how long a run takes on this machine, how much of it comes before the first purchase,
    // and that it buys all forty.
    using Clock = std::chrono::steady_clock;
    using std::chrono::microseconds;
    const auto start = Clock::now();
    microseconds beforePurchases{};
    {
        const BuyingRun whole(file);
        ASSERT_GT(whole.child, 0);
        ASSERT_TRUE(whole.AwaitFirstPurchase());
        beforePurchases = std::chrono::duration_cast<microseconds>(Clock::now() - start);
        whole.Wait();
    }
    const auto length = std::chrono::duration_cast<microseconds>(Clock::now() - start);
    int bought = Upgrades(Preferences(file));
    ASSERT_EQ(bought, 40);

    std::mt19937 moments(11);
    std::uniform_int_distribution<long> moment(0, length.count());
    const int rounds = Rounds();
    // Should every kill still land before a purchase, the rounds go on, a few more at most.
    for (int round = 0; round < rounds || (bought == 40 && round < rounds * 5); ++round) {
        SCOPED_TRACE(round);
        const microseconds killAt(moment(moments));
        const auto started = Clock::now();
        const BuyingRun run(file);
        ASSERT_GT(run.child, 0);
        if (killAt < beforePurchases) {
            std::this_thread::sleep_until(started + killAt);
        } else {
            // A moment among the purchases counts from the first of them, however long this start-up took.
            ASSERT_TRUE(run.AwaitFirstPurchase());
            std::this_thread::sleep_for(killAt - beforePurchases);
        }
        kill(run.child, SIGKILL);
        run.Wait();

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
