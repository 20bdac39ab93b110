/*
 * Counts wins and plays rewarded videos through AdsHandler::Instance while a FakeAdverts takes the
 * network's place and records what was shown and how often an advert was asked for. A call on the
 * handler may show an advert at once or merely ask for one, so the tests step the game between
 * calls and then compare the record. Close ends the advert on screen, and its argument tells
 * whether the video was watched. The later suite goes through the button of a small scene instead
 * of calling the handler directly.
 */
#include "engine/content/Node.h"
#include "engine/content/Read.h"
#include "engine/content/Type.h"
#include "game/services/adverts/AdsHandler.h"
#include "support/FakeAdverts.h"
#include "support/RouteLevel.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

using Kind = AdvertKind;

TEST(Adverts, AnInterstitialFollowsEveryFourthWin) {
    // Declared before the game, which keeps using its address, so that it is destroyed after the
    // game.
    FakeAdverts network;
    HeadlessGame game({.adverts = &network});
    game.Step();
    std::vector<int> winsWithAnAdvert;
    for (int win = 1; win <= 9; ++win) {
        // The size is compared right after the call, before the game steps, so an interstitial
        // that is due has to appear within the call itself.
        const std::size_t before = network.shown.size();
        AdsHandler::Instance->TryToShowInterstitial();
        if (network.shown.size() > before) winsWithAnAdvert.push_back(win);
        network.Close();
        game.Step();
        game.Step();
    }
    // Nine wins take in two full rounds and the first win of a third, which shows nothing.
    EXPECT_EQ(winsWithAnAdvert, (std::vector{4, 8}));
    EXPECT_EQ(network.shown, (std::vector{Kind::Interstitial, Kind::Interstitial}));
}

TEST(Adverts, AWonLevelCountsTowardTheNextInterstitial) {
    FakeAdverts network;
    HeadlessGame game({.scene = "Level1", .adverts = &network});
    // Three wins counted by hand leave the level played below to be the fourth, the one that shows
    // the advert.
    for (int win = 0; win < 3; ++win) AdsHandler::Instance->TryToShowInterstitial();
    ASSERT_EQ(game.Play(Bot::Play, 200), Outcome::Won);
    EXPECT_EQ(network.shown, std::vector{Kind::Interstitial});
}

TEST(Adverts, ARewardIsPaidOnlyForAWatchedVideo) {
    FakeAdverts network;
    HeadlessGame game({.adverts = &network});
    game.Step();
    int rewards = 0;
    // The step before this call has already brought a video, so this first press shows one
    // straight away.
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    game.Step();
    EXPECT_EQ(rewards, 0) << "paid before the video";
    // False stands for a video closed before its end; the plain Close further down is the one that
    // pays.
    network.Close(false);
    game.Run(0.1f);
    EXPECT_EQ(rewards, 0) << "paid for a video closed early";

    // The next press only asks for a video; the one after shows it.
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    game.Run(0.1f);
    EXPECT_EQ(network.shown.size(), 1u);
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    // Set before the close, so that whatever is asked for once this video ends finds nothing to
    // load.
    network.fill = false;
    network.Close();
    game.Run(0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(network.shown, (std::vector{Kind::RewardedVideo, Kind::RewardedVideo}));

    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    // Taken between the two presses, so that the rise checked below comes after the first of them.
    const int requests = network.requests;
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    network.Close();
    game.Run(0.1f);
    EXPECT_EQ(rewards, 1) << "nothing to show, nothing paid";
    EXPECT_GT(network.requests, requests) << "and another one is asked for";
}

TEST(Adverts, ANetworkThatFailsToStartIsReportedAndShowsNothing) {
    FakeAdverts network;
    network.initializationErrors = {"no key", "no consent"};
    HeadlessGame game({.adverts = &network});
    {
        // The errors are expected during the first step alone, joined into one message by a comma
        // and a space.
        const ExpectedErrors errors("no key, no consent");
        game.Step();
    }
    int rewards = 0;
    // Eight wins would have shown two interstitials at a pace of one in four.
    for (int win = 0; win < 8; ++win) AdsHandler::Instance->TryToShowInterstitial();
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    game.Run(0.1f);
    EXPECT_TRUE(network.shown.empty());
    EXPECT_EQ(rewards, 0);
}

class AdvertsOff : public ShippedSandbox {};

TEST_F(AdvertsOff, TheRewardComesAtOnce) {
    FakeAdverts network;
    Play(
        "children: {Services: {extends: services/all, children: {Adverts: {components: {AdsHandler: {_showAds: "
        "false}}}}}}");
    int rewards = 0;
    // No step follows before the check: with adverts off the reward is paid inside the call.
    AdsHandler::Instance->ShowRewardedAd([&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    for (int win = 0; win < 8; ++win) AdsHandler::Instance->TryToShowInterstitial();
    Run(0.5f);
    EXPECT_FALSE(AdsHandler::Instance->CanShowInterstitial());
}

// An interstitial that falls due while the network has none to give shows nothing and asks for one; once one has come,
// the next that falls due is shown.
TEST(Adverts, AnInterstitialDueWithNoneLoadedShowsNothingAndAsksForOne) {
    FakeAdverts network;
    network.fill = false;
    HeadlessGame game({.adverts = &network});
    game.Step();
    const int requests = network.requests;
    for (int win = 0; win < 4; ++win) AdsHandler::Instance->TryToShowInterstitial();
    game.Run(0.1f);
    EXPECT_TRUE(network.shown.empty());
    EXPECT_GT(network.requests, requests) << "another one is asked for";

    // Filling the network is not enough by itself. A request has to be made after it, and the call
    // below makes that request without showing what it brings.
    network.fill = true;
    AdsHandler::Instance->ShowInterstitial();
    game.Run(0.1f);
    EXPECT_TRUE(network.shown.empty()) << "this call only asks";
    for (int win = 0; win < 4; ++win) AdsHandler::Instance->TryToShowInterstitial();
    EXPECT_EQ(network.shown, std::vector{Kind::Interstitial});
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// Holds the network in a base class because bases are built in the order they are listed.
// SupportButton names this one before Sandbox, so the network exists when its address goes to the
// Sandbox constructor, and is destroyed only after the Sandbox. As a plain member it would be
// built too late.
struct AdvertNetwork {
    FakeAdverts network;
};

/// The shipped services and a support button that asks for an advert, with adverts on or off.
class SupportButton : public AdvertNetwork, public Sandbox {
protected:
    SupportButton() : Sandbox(ProgramFolder() + "/content", {.adverts = &network}) {}

    // Writes the switch into the scene's text, so it is in force from the handler's first moment,
    // and then gives the services a moment to start.
    void Open(bool advertsOn) {
        Play(
            Concat("children:\n  Services: {extends: services/all, children: {Adverts: {components: {AdsHandler: "
                   "{_showAds: ",
                   advertsOn ? "true" : "false", "}}}}}\n  Watch: {components: {AdsButton: {}}}\n"));
        Run(0.2f);
    }

    /// What its button calls.
    void Press() {
        // The method is looked up by name in the type information of each component and bound with
        // an empty node as its argument, so the press takes the route of a button set up in
        // content, not a direct C++ call.
        const Node noArgument;
        for (const auto& component : At("Watch").Components()) {
            for (const MethodInfo& info : TypeInfo::Of(*component)->methods) {
                if (info.name == "Watch") info.bind(*component, Source(noArgument, GetWorld().GetContent()))(false);
            }
        }
        Run(0.2f);
    }
};

class SupportButtonWithAdverts : public SupportButton, public testing::WithParamInterface<bool> {};

// The button shows an advert whenever it is pressed, with no wins counted first, but never while adverts are off.
TEST_P(SupportButtonWithAdverts, ShowsAnAdvertAtEveryPressUnlessAdvertsAreOff) {
    const bool advertsOn = GetParam();
    Open(advertsOn);
    for (int press = 0; press < 2; ++press) {
        Press();
        // Closed between presses, so the second press does not meet an advert still on screen.
        network.Close();
        Run(0.2f);
    }
    EXPECT_EQ(network.shown.size(), advertsOn ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, SupportButtonWithAdverts, testing::Bool());

}  // namespace

}  // namespace flushpoint
