#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/menu/halloween/HalloweenEventTimeFetcher.h"
#include "playtest/HeadlessGame.h"
#include "support/DaytimeServer.h"
#include "support/TimeZone.h"

namespace flushpoint {

namespace {

using namespace std::chrono;
using Reply = DaytimeServer::Reply;
using Ending = DaytimeServer::Ending;

/// What a public server sends, leading line break and all.
const std::string kHealthy = "\n60247 23-10-30 12:00:00 00 0 0 50.0 UTC(NIST) * \n";
const LocalTime kServedInUtc{local_days(2023y / October / 30) + 12h};

std::string Padded(std::string answer, std::size_t bytes) {
    answer.resize(bytes, ' ');
    return answer;
}

/// The main menu asks the loopback server, which the test serves between frames.
class EventTime : public testing::Test {
protected:
    void Start(std::vector<Reply> replies) {
        _server.emplace(std::move(replies));
        _game.emplace(HeadlessGame::Options{.prefs = {{"FirstBoot", 1}}, .timeServer = _server->Address()});
        _game->afterFrame = [this](double) { _server->Serve(); };
    }

    HeadlessGame& Game() { return *_game; }
    DaytimeServer& Server() { return *_server; }
    const HalloweenEventTimeFetcher& Fetcher() { return *HalloweenEventTimeFetcher::Instance; }
    bool WaitForTime(float seconds) {
        return Game().RunUntil([&] { return Fetcher().IsFetched(); }, seconds);
    }
    double SecondsPastServed() { return (Fetcher().GetFetchedTime() - kServedInUtc).count(); }

private:
    TimeZone _zone{"UTC0"};
    std::optional<DaytimeServer> _server;
    std::optional<HeadlessGame> _game;
};

TEST_F(EventTime, TakesAHealthyAnswerAsUniversalTimeAndShowsItOnTheWallClock) {
    TimeZone::Set("EAST-3");
    Start({{kHealthy}});
    ASSERT_TRUE(WaitForTime(1));
    EXPECT_EQ(Server().Callers(), 1);
    EXPECT_NEAR(SecondsPastServed(), 3 * 3600, 0.1);
}

struct BadAnswer {
    const char* what;
    Reply reply;
};

/// Each comes first and a healthy answer after it. These only send the pass on to the next server.
class PassedOver : public EventTime, public testing::WithParamInterface<BadAnswer> {};

TEST_P(PassedOver, TheNextServerIsAskedAtOnce) {
    Start({GetParam().reply, {kHealthy}});
    ASSERT_TRUE(WaitForTime(1));
    EXPECT_EQ(Server().Callers(), 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, PassedOver,
                         testing::Values(BadAnswer{"unhealthy", {"60247 23-10-30 12:00:00 00 0 1 50.0 UTC(NIST) *"}},
                                         BadAnswer{"short", {"60247 23-10-30 12:00:00 00 0"}}, BadAnswer{"empty", {""}},
                                         BadAnswer{"garbage", {"\x16\x03\x01\x02\xfc\x03\x03"}}),
                         [](const auto& info) { return std::string(info.param.what); });

/// These fail the host, which ends the whole pass: the next waits for `_requestDelayMs`.
class PassEnded : public EventTime, public testing::WithParamInterface<BadAnswer> {};

TEST_P(PassEnded, TheServersAreAskedAgainAfterTheDelay) {
    Start({GetParam().reply, {kHealthy}});
    Game().Run(4);
    EXPECT_FALSE(Fetcher().IsFetched());
    EXPECT_EQ(Server().Callers(), 1);
    EXPECT_EQ(Game().GetWorld().Top().Find("Event/Countdown")->Get<Label>()->Text(), "Checking the date...");
    ASSERT_TRUE(WaitForTime(3));
    EXPECT_EQ(Server().Callers(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PassEnded,
    testing::Values(BadAnswer{"impossible_date", {"60247 23-02-29 12:00:00 00 0 0 50.0 UTC(NIST) *"}},
                    BadAnswer{"impossible_hour", {"60247 23-10-30 24:00:00 00 0 0 50.0 UTC(NIST) *"}},
                    BadAnswer{"garbage_in_the_fields", {"60247 23-1O-30 12:00:00 00 0 0"}},
                    BadAnswer{"missing_seconds", {"60247 23-10-30 12:00 00 0 0"}},
                    BadAnswer{"silent", {"", Ending::Silent}},
                    BadAnswer{"unfinished", {"60247 23-10-30 12:00:00 00 0 0", Ending::Silent}},
                    BadAnswer{"endless", {"60247 ", Ending::Endless}},
                    BadAnswer{"over_a_kibibyte", {Padded(kHealthy, 1025)}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EventTime, ReadsAnAnswerOfAKibibyte) {
    Start({{Padded(kHealthy, 1024)}});
    EXPECT_TRUE(WaitForTime(1));
}

TEST_F(EventTime, KeepsAskingARefusingServerAndCarriesTheTimeOnFromWhenItAnswered) {
    Start({{kHealthy}});
    Server().Close();
    Game().Run(12);
    EXPECT_FALSE(Fetcher().IsFetched());
    EXPECT_TRUE(Game().Tap("OpenShop"));

    Server().Open();
    ASSERT_TRUE(WaitForTime(6));
    // The game has run for over twelve seconds, but the server's time is not moved on by them.
    EXPECT_NEAR(SecondsPastServed(), 0, 0.1);
    Game().Run(10);
    EXPECT_NEAR(SecondsPastServed(), 10, 0.1);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// How many passes fit in a while depends on how soon the network answers, which no seed decides. The passes draw
// from a generator of their own, so a game that is watched, and plays slower, plays as one that is not: here a server
// that refuses at once and one that keeps the line silent for a second fit a different number of passes, and the
// world's streams come out the same.
TEST(EventTimeAsked, DrawsNothingFromTheWorldsStreams) {
    const auto streamsAfter = [](Reply reply, bool refuses) {
        DaytimeServer server({std::move(reply)});
        if (refuses) server.Close();
        HeadlessGame game({.prefs = {{"FirstBoot", 1}}, .timeServer = server.Address()});
        game.afterFrame = [&server](double) { server.Serve(); };
        game.Run(11);
        EXPECT_FALSE(HalloweenEventTimeFetcher::Instance->IsFetched());
        return std::pair(game.GetWorld().GetCosmeticRandom().Value(), game.GetWorld().GetRandom().Value());
    };
    EXPECT_EQ(streamsAfter({"", Ending::Silent}, false), streamsAfter({kHealthy}, true));
}

}  // namespace

}  // namespace flushpoint
