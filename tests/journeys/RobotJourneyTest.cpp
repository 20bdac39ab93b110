#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/robot/RobotQuest.h"
#include "game/robot/zones/OpenWorldRobotEnemySpawner.h"
#include "playtest/Eyes.h"
#include "support/OnScreen.h"
#include "support/RobotCity.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

class RobotJourney : public RobotCity {
protected:
    static constexpr Vec3 kOutsideNorthZone{32, 0, 96};
    static constexpr Vec3 kInsideNorthZone{0, 0, 120};

    void JumpTo(Vec3 place) {
        Robot().SetPosition(place);
        Run(0.1f);
    }

    void DrawQuest(QuestType wanted) {
        while (Find<RobotQuest>()->GetQuestType() != wanted) Load("Robot");
    }

    void ExpectMenuAtNormalSpeed() {
        Run(1);
        EXPECT_EQ(GetWorld().SceneName(), "MainMenu");
        EXPECT_EQ(GetWorld().GetTime().scale, 1);
    }
};

TEST_F(RobotJourney, WinsByKillsAndLeavesFromAStandstill) {
    DrawQuest(QuestType::kill);
    EXPECT_EQ(TextAt("Quest/Goal"), "0/25");
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    EXPECT_TRUE(RunUntil([&] { return GetWorld().GetTime().scale == 0; }, 10));
    ASSERT_TRUE(Tap("WinPanel/Menu"));
    ExpectMenuAtNormalSpeed();
}

// Only the first outcome shows: a robot that falls while the game slows down after a win has still won.
TEST_F(RobotJourney, AFallDuringTheSlowDownAfterAWinLeavesTheWinPanelAlone) {
    DrawQuest(QuestType::kill);
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    Health().Kill();
    Run(1);
    EXPECT_TRUE(At("WinPanel").IsActive());
    EXPECT_FALSE(At("LosePanel").IsActive());
    ASSERT_TRUE(Tap("WinPanel/Menu"));
    ExpectMenuAtNormalSpeed();
}

TEST_F(RobotJourney, WinsByOutlastingTheClock) {
    DrawQuest(QuestType::time);
    Run(0.5f);
    EXPECT_EQ(TextAt("Quest/Goal"), "01:59");
    ASSERT_EQ(Play(Bot::Play, 200), Outcome::Won);
    EXPECT_EQ(TextAt("Quest/Goal"), "00:00");
}

// The kill goal is met by the kill that brings the count to the number asked for, and not one kill before.
TEST_F(RobotJourney, TheKillGoalIsMetAtItsCountExactly) {
    DrawQuest(QuestType::kill);
    const int needed = static_cast<int>(Tuned(*Find<RobotQuest>(), "_needToKill"));
    ASSERT_GT(needed, 1);
    Health().DamageResistance = 100;
    // Kills roaming monsters one at a time until one of them counts; the patrol's guards are not the quest's.
    const auto killOne = [&] {
        const std::string before = TextAt("Quest/Goal");
        for (int tries = 0; tries < 50 && TextAt("Quest/Goal") == before; ++tries) {
            ASSERT_TRUE(RunUntil([&] { return !LivingIn(GetWorld().Top()).empty(); }, 30));
            LivingIn(GetWorld().Top()).front()->GetHealthHandler()->Kill();
            Step();
        }
    };
    for (int kill = 1; kill < needed; ++kill) killOne();
    EXPECT_EQ(TextAt("Quest/Goal"), Concat(needed - 1, "/", needed));
    EXPECT_FALSE(At("WinPanel").IsActive());
    EXPECT_EQ(GetWorld().GetTime().scale, 1);
    killOne();
    EXPECT_EQ(TextAt("Quest/Goal"), Concat(needed, "/", needed));
    EXPECT_TRUE(At("WinPanel").IsActive());
    EXPECT_FALSE(At("LosePanel").IsActive());
    EXPECT_TRUE(RunUntil([&] { return GetWorld().GetTime().scale == 0; }, 10));
}

// The survival goal is met when its clock, counting down from its time, reaches nothing; a robot that falls first has
// lost, and the clock running out after that wins nothing.
TEST_F(RobotJourney, TheSurvivalGoalIsMetWhenItsClockRunsOutUnlessTheRobotFellFirst) {
    for (const bool falls : {false, true}) {
        SCOPED_TRACE(falls);
        DrawQuest(QuestType::time);
        ClearStreets();
        const auto seconds = static_cast<float>(Tuned(*Find<RobotQuest>(), "_time"));
        ASSERT_GT(seconds, 2);
        Health().DamageResistance = 100;
        Run(seconds - 1.5f);
        EXPECT_EQ(TextAt("Quest/Goal"), "00:01");
        EXPECT_FALSE(At("WinPanel").IsActive());
        if (falls) Health().Kill();
        Run(2);
        EXPECT_EQ(TextAt("Quest/Goal"), "00:00");
        EXPECT_EQ(At("WinPanel").IsActive(), !falls);
        EXPECT_EQ(At("LosePanel").IsActive(), falls);
        EXPECT_LT(GetWorld().GetTime().scale, 1);
        Load("MainMenu");
        GetWorld().GetTime().scale = 1;
        Load("Robot");
    }
}

TEST_F(RobotJourney, DiesWhenLeftAloneAndLeavesDuringTheRunDown) {
    ASSERT_EQ(Play(Bot::Idle, 110), Outcome::Lost);
    Run(0.9f);
    ASSERT_GT(GetWorld().GetTime().scale, 0.3f);
    EXPECT_LT(GetWorld().GetTime().scale, 1);
    EXPECT_FALSE(At("WinPanel").IsActive());
    ASSERT_TRUE(Tap("LosePanel/Menu"));
    ExpectMenuAtNormalSpeed();
}

TEST_F(RobotJourney, AnEndPanelComesInAndWorksWithTheGameAtAStandstill) {
    GetWorld().GetTime().scale = 0;
    At("LosePanel").SetActive(true);
    Run(1);
    EXPECT_EQ(At("LosePanel").Get<CanvasGroup>()->opacity, 1);
    EXPECT_NEAR(At("LosePanel/Window").LocalScale().x, 1, 0.07f);
    ASSERT_TRUE(Tap("LosePanel/Menu"));
    ExpectMenuAtNormalSpeed();
}

TEST_F(RobotJourney, CapturesAZoneThroughItsWavesAndBoss) {
    ClearStreets();
    const auto zone = At("NorthZone").Get<OpenWorldRobotEnemySpawner>();
    JumpTo(kInsideNorthZone);
    EXPECT_TRUE(At("NorthZone/ForceField").IsActive());

    std::vector<std::string> waves;
    afterFrame = [&](double) {
        if (waves.empty() || waves.back() != TextAt("NorthZone/Wave")) waves.push_back(TextAt("NorthZone/Wave"));
    };
    for (int second = 0; second < 90 && !zone->IsCaptured(); ++second) Play(Bot::Play, 1);
    afterFrame = {};
    ASSERT_TRUE(zone->IsCaptured());
    EXPECT_EQ(waves, (std::vector<std::string>{"1 WAVE", "2 WAVE", "3 WAVE"}));
    EXPECT_TRUE(At("NorthZone/Captured").IsActive());

    Run(2.1f);
    JumpTo(kOutsideNorthZone);
    JumpTo(kInsideNorthZone);
    for (const std::string part : {"Captured", "ForceField", "WaveCounter", "Beacon"}) {
        EXPECT_FALSE(At("NorthZone/" + part).IsActive()) << part;
    }
    EXPECT_TRUE(LivingIn(At("NorthZone/Enemies")).empty());
}

TEST_F(RobotJourney, AbandonsAZoneOnlyWhenTheCountdownRunsOut) {
    ClearStreets();
    JumpTo(kInsideNorthZone);
    JumpTo(kOutsideNorthZone);
    Run(2);
    EXPECT_EQ(TextAt("NorthZone/Countdown"), "3 SEC TO RETURN!");
    JumpTo(kInsideNorthZone);
    EXPECT_FALSE(At("NorthZone/Countdown").IsActive());

    JumpTo(kOutsideNorthZone);
    EXPECT_EQ(TextAt("NorthZone/Countdown"), "5 SEC TO RETURN!");
    LivingIn(At("NorthZone/Enemies")).at(0)->Self().Destroy();
    Run(4.5f);
    EXPECT_TRUE(At("NorthZone/ForceField").IsActive());
    Run(1);
    EXPECT_FALSE(At("NorthZone/ForceField").IsActive());
    EXPECT_FALSE(At("NorthZone/Countdown").IsActive());
    EXPECT_TRUE(LivingIn(At("NorthZone/Enemies")).empty());

    JumpTo(kInsideNorthZone);
    EXPECT_EQ(LivingIn(At("NorthZone/Enemies")).size(), 3u);
}

TEST_F(RobotJourney, TheBossOfAnAbandonedFightStillWinsTheZone) {
    ClearStreets();
    const auto killAll = [&] {
        for (const auto& enemy : LivingIn(At("NorthZone/Enemies"))) enemy->GetHealthHandler()->Kill();
        Step();
    };
    JumpTo(kInsideNorthZone);
    killAll();
    killAll();
    JumpTo({192, 0, -32});
    Run(6);
    JumpTo(kInsideNorthZone);
    ASSERT_EQ(LivingIn(At("NorthZone/Enemies")).size(), 4u);

    killAll();
    EXPECT_TRUE(At("NorthZone").Get<OpenWorldRobotEnemySpawner>()->IsCaptured());
    EXPECT_TRUE(LivingIn(At("NorthZone/Enemies")).empty());
}

TEST_F(RobotJourney, TheMonstersThatBiteTheRobotAreOnTheScreen) {
    const Eyes eyes(1);
    int biters = 0;
    for (int second = 0; second < 40 && !Health().IsDead(); ++second) {
        Run(1);
        for (const OpenWorldRobotAI* monster : GetWorld().FindAll<OpenWorldRobotAI>()) {
            if (!monster->HasHealthLeft() || Distance(Flat(monster->Position()), Flat(Robot().Position())) > 8)
                continue;
            ++biters;
            EXPECT_TRUE(eyes.Sees(GetWorld(), monster->Self(), 2)) << "at " << second << " s";
        }
    }
    EXPECT_GT(biters, 0);
}

TEST_F(RobotJourney, FliesUntilTheFuelIsGoneThenLandsOnARoofAndRefuels) {
    ClearStreets();
    EXPECT_FALSE(GetHands().CanReach("Climb"));
    ASSERT_TRUE(Tap("JetpackSwitch"));
    Run(3);
    ASSERT_TRUE(Tap("Climb"));
    const float height = Robot().Position().y;
    EXPECT_NEAR(height, 42, 2);
    Robot().SetPosition({120, height, 62});
    Run(1);
    EXPECT_EQ(Robot().Position().y, height);
    Press("Q");
    Run(0.3f);
    Press("Q");
    EXPECT_LT(Robot().Position().y, height - 3);

    ASSERT_TRUE(RunUntil([&] { return !Movement().JetpackActive(); }, 7));
    EXPECT_FALSE(GetHands().CanReach("Climb"));
    Press("F");
    EXPECT_FALSE(Movement().JetpackActive());
    Run(0.5f);
    EXPECT_LE(Movement().JetpackFuel(), 0);

    ASSERT_TRUE(RunUntil([&] { return Movement().JetpackFuel() > 0; }, 3));
    Run(2);
    EXPECT_NEAR(Robot().Position().y, 30, 0.1f);
    EXPECT_NEAR(At("Hud/Fuel").Get<Slider>()->value, 40, 1);
}

TEST_F(RobotJourney, CannotFlyOffTheIsland) {
    ClearStreets();
    JumpTo({32, 0, 220});
    GetHands().HoldKey("W", true);
    Press("F");
    Run(20);
    EXPECT_LT(Robot().Position().z, 240);
    EXPECT_GE(Robot().Position().y, -0.1f);
}

TEST_F(RobotJourney, TenMinutesOfRoamingLeaveTheNumberOfObjectsBounded) {
    // Neither the quest nor death may end the walk.
    Find<RobotQuest>()->Remove();
    Health().DamageResistance = 100;
    std::vector<std::size_t> counts;
    for (int minute = 0; minute < 10; ++minute) {
        JumpTo({minute % 2 == 0 ? -96 : 96, 0, 32});
        Play(Bot::Play, 50);
        GetHands().HoldKey("S", true);
        Run(10);
        counts.push_back(GetWorld().Top().GetAllInChildren<Component>().size());
    }
    EXPECT_LT(counts.back(), counts.front() * 1.15);
}

/// A crowd of monsters round the robot, played through by the game's own pilot in Russian on a wide and on a square
/// screen: no two living monsters' bars lie on one another or on the line of hints, and bars hardly ever hop up over
/// their monster and straight back down, as they would if two bars took turns at giving way.
TEST(RobotCrowd, TheMonstersBarsStayApartAndClearOfTheHintWithoutHopping) {
    for (const Vec2 window : {Vec2(1680, 720), Vec2(1024, 768)}) {
        const std::string where = Concat(window.x, "x", window.y);
        HeadlessGame game({.scene = "Robot", .prefs = {{"Language", "Russian"}}, .window = window});
        World& world = game.GetWorld();
        const Object& hint = *world.Top().Find("Hud/LookHint");
        // How high each bar stood over its monster's feet, and when it last hopped, and which way.
        struct Track {
            float height = 0;
            float hop = 0;
            int hopFrame = -100;
        };
        std::map<const Object*, Track> tracks;
        int frame = 0;
        int crowded = 0;
        int overlaps = 0;
        int onHint = 0;
        int hopsBack = 0;
        game.RunUntil(
            [&] {
                const std::optional<Outcome> outcome = game.ConsultPilots(true);
                ++frame;
                std::vector<std::pair<const Object*, ScreenBox>> shown;
                std::map<const Object*, Track> seen;
                for (OpenWorldRobotAI* enemy : world.FindAll<OpenWorldRobotAI>()) {
                    if (IsDeadOrGone(Ref<OpenWorldRobotAI>(enemy))) continue;
                    const Ref<Object> bar = enemy->Self().Find("HealthBar");
                    const std::optional<ScreenBox> box = bar ? BoxOf(world, *bar) : std::nullopt;
                    if (!box || box->max.x < 0 || box->min.x > window.x || box->max.y < 0 || box->min.y > window.y) {
                        continue;
                    }
                    shown.emplace_back(&*bar, *box);
                    // A bar held at the foot of the screen stays there as the camera shakes. One within a bar's
                    // height of the top is left out too: in a crowd that a swinging camera sweeps across the top
                    // edge, such a bar still switches between the edge and the place below its neighbour.
                    const float barOnScreen = box->max.y - box->min.y;
                    if (box->max.y > window.y * 0.985f - 1 - barOnScreen || box->min.y < window.y * 48 / 720 + 1) {
                        continue;
                    }
                    Track track = tracks.contains(&*bar) ? tracks[&*bar] : Track{};
                    const float height = bar->Position().y - enemy->Self().Position().y;
                    const float move = height - track.height;
                    const float barHeight = bar->Get<Rect>()->size.y * bar->Scale().y / 100;
                    if (tracks.contains(&*bar) && std::abs(move) > barHeight / 2) {
                        if (frame - track.hopFrame <= 5 && move * track.hop < 0) ++hopsBack;
                        track.hop = move;
                        track.hopFrame = frame;
                    }
                    track.height = height;
                    seen[&*bar] = track;
                }
                tracks = std::move(seen);
                if (shown.size() > 1) ++crowded;
                const std::optional<ScreenBox> hintBox = BoxOf(world, hint);
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    for (std::size_t j = i + 1; j < shown.size(); ++j)
                        overlaps += shown[i].second.Meets(shown[j].second);
                    onHint += hintBox && shown[i].second.Meets(*hintBox);
                }
                return outcome.has_value();
            },
            150);
        EXPECT_GT(crowded, 600) << where;
        EXPECT_EQ(overlaps, 0) << where;
        EXPECT_EQ(onHint, 0) << where;
        // Two bars taking turns hop back hundreds of times in a fight; a monster thrown across the others by a kick
        // may still make its bar dart and come back once in a long while.
        EXPECT_LT(hopsBack * 1000, crowded) << where;
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The survival clock shows the minutes and seconds left, each in two figures, across each of their turns.
TEST_F(RobotJourney, TheSurvivalClockShowsMinutesAndSecondsInTwoFigures) {
    DrawQuest(QuestType::time);
    ClearStreets();
    Health().DamageResistance = 100;
    const auto seconds = static_cast<float>(Tuned(*Find<RobotQuest>(), "_time"));
    ASSERT_EQ(seconds, 120) << "the readings below are for a clock of two minutes";
    const std::array<std::pair<float, const char*>, 7> readings{{{119.5f, "01:59"},
                                                                 {70.5f, "01:10"},
                                                                 {69.5f, "01:09"},
                                                                 {60.5f, "01:00"},
                                                                 {59.5f, "00:59"},
                                                                 {10.5f, "00:10"},
                                                                 {9.5f, "00:09"}}};
    float left = seconds;
    for (const auto& [at, shown] : readings) {
        Run(left - at);
        left = at;
        EXPECT_EQ(TextAt("Quest/Goal"), shown) << at << " seconds left";
    }
}

}  // namespace

}  // namespace flushpoint
