#include <gtest/gtest.h>

#include "engine/platform/Localization.h"
#include "engine/ui/Label.h"
#include "game/common/HealthHandler.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/open_world/car/CarPartPhysics.h"
#include "game/services/voice/SubtitleVisual.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"
#include "support/OnScreen.h"

namespace flushpoint {

namespace {

constexpr const char* kWallet = "PlayerWallet";
constexpr const char* kPassed = "GaragePassedLevelCount";
constexpr const char* kPlayerLevel = "PlayerLevel42342423423";

/// A player who has seen the menu before, so that no first-run pop-up stands in the way.
HeadlessGame::Options Returning(const std::string& scene, std::map<std::string, Preferences::Value> prefs = {}) {
    prefs.merge(
        std::map<std::string, Preferences::Value>{{"FirstBoot", 1}, {"CurrencyConvertedNotificationShowed", 1}});
    return {.scene = scene, .prefs = prefs};
}

class CarJourney : public testing::Test, public HeadlessGame {
public:
    using HeadlessGame::Run;

protected:
    explicit CarJourney(const Options& options = Returning("Garage", ProfileFor("Car1"))) : HeadlessGame(options) {
        Run(2);  // the screens come in
    }

    bool ReachScene(const std::string& name) {
        return RunUntil([&] { return GetWorld().SceneName() == name; }, 5) && (Run(2), true);
    }
    const std::string& TextAt(std::string_view path) { return GetWorld().Top().Find(path)->Get<Label>()->Text(); }
    CarAgentHandler& Car() { return *Find<CarAgentHandler>(); }

    /// Two seconds after the start it has gone no farther than the car can go in that time.
    void ExpectDrivingOnFromTheCheckpoint() {
        const Vec3 checkpoint = GetWorld().Top().Find("Checkpoint")->Position();
        EXPECT_GE(Car().Position().z, checkpoint.z - 0.5f);
        EXPECT_LT(Distance(Flat(Car().Position()), Flat(checkpoint)), 20);
    }

    /// Past the robot's progress, which the garage shows first on each visit, and off in the car.
    bool DriveFromTheGarage() {
        return PassTheRobotProgress() && RunUntil([&] { return GetHands().CanReach("Drive"); }, 5) && Tap("Drive") &&
               ReachScene("Car1");
    }
    bool PassTheRobotProgress() {
        const auto ready = [&] {
            return GetHands().CanReach("RobotProgress/Continue") || GetHands().CanReach("Drive");
        };
        return RunUntil(ready, 12) && (!GetHands().CanReach("RobotProgress/Continue") || Tap("RobotProgress/Continue"));
    }
};

class FirstMenuVisit : public CarJourney {
protected:
    FirstMenuVisit() : CarJourney(Returning("MainMenu", {{kPlayerLevel, 4}})) {}
};

TEST_F(FirstMenuVisit, TheGarageOpensAtThePlayerLevelFixedOnTheFirstVisit) {
    Run(0.5f);
    EXPECT_EQ(Prefs().GetInt("LevelsNeededToUnclockOpenWorldKey"), 7);

    Prefs().Set(kPlayerLevel, 6);
    ASSERT_TRUE(Tap("OpenGarage"));
    ASSERT_TRUE(ReachScene("OpenWorldLocked"));
    EXPECT_EQ(TextAt("Notice/Level"), "7");
    ASSERT_TRUE(Tap("Screen/Back"));
    ASSERT_TRUE(ReachScene("MainMenu"));

    Prefs().Set(kPlayerLevel, 7);
    ASSERT_TRUE(Tap("OpenGarage"));
    ASSERT_TRUE(ReachScene("Garage"));
    EXPECT_EQ(Prefs().GetInt("LevelsNeededToUnclockOpenWorldKey"), 7);
}

TEST_F(CarJourney, AWonLevelPaysItsChipsOnceAndOffersTheNextLevelForSale) {
    ASSERT_TRUE(DriveFromTheGarage());
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    EXPECT_EQ(Prefs().GetInt(kPassed), 1);
    Run(2);
    EXPECT_EQ(Prefs().GetInt(kPassed), 1) << "the car stands at home for many frames";

    const int before = Prefs().GetInt(kWallet);
    ASSERT_TRUE(Tap("WinScreen/Menu"));
    Find<WinCanvasHandler>()->MainMenu();  // as a second press would, while the screen goes
    ASSERT_TRUE(ReachScene("MainMenu"));
    EXPECT_EQ(Prefs().GetInt(kWallet), before + 2000);

    ASSERT_TRUE(Tap("OpenGarage"));
    ASSERT_TRUE(ReachScene("Garage"));
    ASSERT_TRUE(PassTheRobotProgress());
    Run(2);
    EXPECT_TRUE(GetWorld().Top().Find("Buy")->IsActive());
    EXPECT_FALSE(GetWorld().Top().Find("Drive")->IsActive());
    EXPECT_EQ(TextAt("CarScreen/Price"), "1500");
}

TEST_F(CarJourney, AWreckedCarFliesApartAndTheRetryStartsAtTheCheckpoint) {
    ASSERT_TRUE(DriveFromTheGarage());
    Run(3);
    const Vec3 wreckedAt = Car().Position();
    Car().GetHealthHandler().ApplyDamage(100000);
    Car().GetHealthHandler().Kill();
    Run(0.5f);
    EXPECT_FALSE(GetWorld().Top().Find("Gun"));
    for (const CarPartPhysics* part : GetWorld().FindAll<CarPartPhysics>()) {
        EXPECT_FALSE(part->Self().Parent()) << part->Self().Name();
        EXPECT_GT(Distance(part->Position(), wreckedAt), 1.5f) << part->Self().Name();
    }
    Car().GetHealthHandler().Kill();
    Run(3);
    EXPECT_EQ(GetWorld().FindAll<DeathCanvasHandler>().size(), 1u);
    ASSERT_TRUE(Tap("DeathScreen/Go"));
    ASSERT_TRUE(ReachScene("Car1"));
    ExpectDrivingOnFromTheCheckpoint();
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
}

TEST_F(CarJourney, ACheckpointOwedThroughTheMenuIsKeptForTheNextCarLevel) {
    ASSERT_TRUE(DriveFromTheGarage());
    Car().GetHealthHandler().Kill();
    Run(5);
    ASSERT_TRUE(Tap("DeathScreen/Menu"));
    ASSERT_TRUE(ReachScene("MainMenu")) << GetWorld().SceneName();
    ASSERT_TRUE(Tap("OpenGarage"));
    ASSERT_TRUE(ReachScene("Garage"));
    ASSERT_TRUE(DriveFromTheGarage()) << GetWorld().SceneName();
    ExpectDrivingOnFromTheCheckpoint();
}

TEST_F(CarJourney, TheAimHintLeavesOnceThePlayerHasDragged) {
    ASSERT_TRUE(DriveFromTheGarage());
    const Ref<Object> hint = GetWorld().Top().Find("Hud/AimHint");
    ASSERT_TRUE(hint);
    const Vec2 middle = GetWorld().GetDisplay().size / 2.0f;
    ASSERT_TRUE(Tap("Hud/LookArea"));
    Run(1);
    EXPECT_TRUE(hint->IsActive()) << "a tap is no drag";
    GetHands().Down(3, middle);
    Step();
    GetHands().Move(3, middle + Vec2(40, 0));
    Step();
    GetHands().Up(3, middle + Vec2(40, 0));
    Run(1);
    EXPECT_FALSE(hint->IsActive());
}

/// Nobody at the gun loses each car level, and again when it starts over from the checkpoint.
class CarLevelLeftIdle : public testing::TestWithParam<const char*> {};

TEST_P(CarLevelLeftIdle, IsLostAlsoFromTheCheckpoint) {
    HeadlessGame game(Returning(GetParam(), ProfileFor(GetParam())));
    ASSERT_EQ(game.Play(Bot::Idle, 300), Outcome::Lost);
    ASSERT_TRUE(game.RunUntil([&] { return game.GetHands().CanReach("DeathScreen/Go"); }, 5));
    const auto hintShows = [&] {
        const Ref<Object> hint = game.GetWorld().Top().Find("Hud/AimHint");
        return hint && hint->IsActive();
    };
    EXPECT_FALSE(hintShows()) << "the aim hint stays over the wreck";
    game.Run(1);
    ASSERT_TRUE(game.Tap("DeathScreen/Go"));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find<DeathCanvasHandler>(); }, 5));
    game.Run(1);
    const Vec3 checkpoint = game.GetWorld().Top().Find("Checkpoint")->Position();
    ASSERT_LT(Distance(Flat(game.Find<CarAgentHandler>()->Position()), Flat(checkpoint)), 20);
    EXPECT_TRUE(hintShows()) << "the aim hint is gone at the checkpoint";
    EXPECT_EQ(game.Play(Bot::Idle, 300), Outcome::Lost) << GetParam() << " from the checkpoint";
}

INSTANTIATE_TEST_SUITE_P(Levels, CarLevelLeftIdle, testing::Values("Car1", "Car2", "Car3", "Car4", "Car5"));

/// A car started over at the checkpoint meets what is left of the level ahead of it, on the screen: a slow person
/// who has just wrecked the car wins from there. A checkpoint past a boss's attack boxes would send the car back
/// through them after the blockpost, with the boss behind the camera.
class CarLevelFromTheCheckpoint : public testing::TestWithParam<const char*> {};

TEST_P(CarLevelFromTheCheckpoint, IsWonByASlowPerson) {
    HeadlessGame game(Returning(GetParam(), ProfileFor(GetParam())));
    ASSERT_EQ(game.Play(Bot::Idle, 300), Outcome::Lost);
    ASSERT_TRUE(game.RunUntil([&] { return game.GetHands().CanReach("DeathScreen/Go"); }, 5));
    game.Run(1);
    ASSERT_TRUE(game.Tap("DeathScreen/Go"));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Find<DeathCanvasHandler>(); }, 5));
    game.SetReaction({.quickest = 0.5, .slowest = 0.65});
    EXPECT_EQ(game.Play(Bot::Person, 300), Outcome::Won) << GetParam() << " from the checkpoint";
}

INSTANTIATE_TEST_SUITE_P(Levels, CarLevelFromTheCheckpoint, testing::Values("Car1", "Car2", "Car3", "Car4", "Car5"));

/// A player who comes to the garage only after the bosses, as the campaign does, meets barricades and wrecks grown
/// tough with the player level, and a boss lying in wait behind them. A slow person shoots what fights back before
/// what only stands in the way, and wins each car level within three tries, on each seed.
class CarLevelForASeasonedPlayer : public testing::TestWithParam<const char*> {};

TEST_P(CarLevelForASeasonedPlayer, IsWonWithinThreeTriesByASlowPerson) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        std::map<std::string, Preferences::Value> prefs = Returning(GetParam(), ProfileFor(GetParam())).prefs;
        prefs[kPlayerLevel] = 36;
        HeadlessGame game({.scene = GetParam(), .prefs = prefs, .seed = seed});
        game.SetReaction({.quickest = 0.5, .slowest = 0.65});
        int tries = 1;
        Outcome outcome = game.Play(Bot::Person, 300);
        for (; outcome == Outcome::Lost && tries < 3; ++tries) {
            ASSERT_TRUE(game.RunUntil([&] { return game.GetHands().CanReach("DeathScreen/Go"); }, 5));
            ASSERT_TRUE(game.Tap("DeathScreen/Go"));
            ASSERT_TRUE(game.RunUntil([&] { return !game.Find<DeathCanvasHandler>(); }, 5));
            outcome = game.Play(Bot::Person, 300);
        }
        EXPECT_EQ(outcome, Outcome::Won) << GetParam() << ", seed " << seed << ", " << tries << " tries";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CarLevelForASeasonedPlayer, testing::Values("Car1", "Car2", "Car3", "Car4", "Car5"));

/// The super boss's last stand opens a core for only a moment as the car passes. A slow person who has the boss in
/// sight holds the aim on its dull cores, rather than on a wreck by the road, and shoots one out as it opens.
TEST(CarLevels, TheLastStandIsWonAtTheFirstTryByASlowPerson) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        HeadlessGame game({.scene = "Car5", .prefs = Returning("Car5", ProfileFor("Car5")).prefs, .seed = seed});
        game.SetReaction({.quickest = 0.5, .slowest = 0.65});
        EXPECT_EQ(game.Play(Bot::Person, 300), Outcome::Won) << "seed " << seed;
    }
}

/// Each car level from the save of a player who has just reached it, played to the end at a low, a middling and a
/// high frame rate: the beam, the saw and the aim go by game time, so every rate wins and leaves the same save.
class CarLevelAtFrameRates : public testing::TestWithParam<const char*> {};

TEST_P(CarLevelAtFrameRates, IsWonAlikeAtEveryRate) {
    std::map<int, std::map<std::string, Preferences::Value>> saves;
    for (const int fps : {20, 30, 60}) {
        HeadlessGame game(
            {.scene = GetParam(), .prefs = Returning(GetParam(), ProfileFor(GetParam())).prefs, .fps = fps});
        EXPECT_EQ(game.Play(Bot::Play, 240), Outcome::Won) << GetParam() << " at " << fps << " fps";
        saves[fps] = game.Prefs().All();
    }
    EXPECT_EQ(saves[20], saves[60]) << GetParam();
    EXPECT_EQ(saves[30], saves[60]) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Levels, CarLevelAtFrameRates, testing::Values("Car1", "Car2", "Car3", "Car4", "Car5"));

TEST(CarLevels, TheDispatcherSeesTheCarOffAsItStarts) {
    for (const char* scene : {"Car1", "Car2", "Car3", "Car4", "Car5"}) {
        HeadlessGame game(Returning(scene, ProfileFor(scene)));
        const std::string line = game.GetWorld().GetLocalization().Text("voice.car_start");
        EXPECT_TRUE(game.RunUntil(
            [&] {
                const Ref<SubtitleVisual> panel = game.Find<SubtitleVisual>();
                const std::string shown = panel ? panel->Self().Find("Card/Line")->Get<Label>()->Text() : "";
                return !shown.empty() && line.starts_with(shown);
            },
            4))
            << scene;
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

/// Through the whole fight at the last blockpost, as the car weaves between its points, the boss stays well inside
/// the picture and its bar, with room for the numbers over it, stays below the car's bar and the fight banner.
TEST(CarLevels, TheBlockpostBossAndItsBarStayInViewThroughTheFight) {
    for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)}) {
        HeadlessGame game({.scene = "Car5", .prefs = Returning("Car5", ProfileFor("Car5")).prefs, .window = window});
        ASSERT_TRUE(game.RunUntil(
            [&] {
                game.ConsultPilots(true);
                return game.Find<CarAgentHandler>()->IsInFightMode();
            },
            120));
        game.Run(1.5f);  // the camera swings round
        const Ref<Object> bar = game.GetWorld().Top().Find("Blockpost/Boss/HealthBar");
        ASSERT_TRUE(bar);
        float worstSide = 0;
        float highestBar = 0;
        game.RunUntil(
            [&] {
                game.ConsultPilots(true);
                const Vec2 boss = OnScreen(game.GetWorld(), bar->Parent()->Position() + Vec3(0, 4, 0));
                const Vec2 top = OnScreen(game.GetWorld(), bar->Position());
                worstSide = std::max(worstSide, std::abs(boss.x / window.x - 0.5f));
                highestBar = std::max(highestBar, top.y / window.y);
                return !game.Find<CarAgentHandler>()->IsInFightMode();
            },
            20);
        EXPECT_LT(worstSide, 0.25f) << window.x << "x" << window.y << ": the boss drifts to the side";
        // The car's bar and the banner fill the top 90 pixels; the numbers rise about 100 pixels over the bar.
        EXPECT_LT(highestBar * window.y, window.y - 110) << window.x << "x" << window.y;
    }
}

}  // namespace

}  // namespace flushpoint
