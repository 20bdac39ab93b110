#include <gmock/gmock.h>

#include "engine/effects/Camera.h"
#include "engine/input/Input.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

constexpr Reaction kReaction;
/// As late as a reaction gets, a lapse of the mind and a frame included.
constexpr double kLatest = kReaction.slowest + Eyes::kLongestLapse + 1.0 / 60;

class Person : public RouteLevel {
protected:
    Person() { GetHands().BecomePerson(7, kReaction.quickest, kReaction.slowest); }

    /// The fingers that came down in the frames of these seconds, with the hands trying every frame.
    int DownsIn(float seconds, const std::function<bool()>& touch) {
        int downs = 0;
        RunUntil(
            [&] {
                downs += touch() ? 1 : 0;
                return false;
            },
            seconds);
        return downs;
    }
};

TEST_F(Person, TouchesTheScreenOrAKeyAtMostEightTimesASecond) {
    const Vec2 middle = GetWorld().GetDisplay().size / 2.0f;
    // At 60 frames a second a finger is ready again every eighth frame.
    const auto aboutEight = testing::AllOf(testing::Ge(7), testing::Le(8));
    EXPECT_THAT(DownsIn(1, [&] { return GetHands().TapAt(middle); }), aboutEight);
    EXPECT_THAT(DownsIn(1, [&] { return GetHands().PressKey("K"); }), aboutEight);
    // A drag starts only when the finger is ready, and a finger that never came down neither moves nor lifts.
    const int downs = DownsIn(1, [&] {
        const bool down = GetHands().Down(5, middle);
        GetHands().Move(5, middle + Vec2(20, 0));
        GetHands().Up(5, middle + Vec2(20, 0));
        return down;
    });
    EXPECT_THAT(downs, aboutEight);
}

TEST_F(Person, ATouchLandsAFewPixelsOffButNeverFarther) {
    const Vec2 middle = GetWorld().GetDisplay().size / 2.0f;
    bool missed = false;
    for (int touch = 0; touch < 20; ++touch) {
        Run(0.2f);
        ASSERT_TRUE(GetHands().Down(3, middle));
        Step();
        const std::vector<Touch>& touches = GetWorld().GetInput().Touches();
        const auto landed = std::ranges::find(touches, 3, &Touch::fingerId);
        ASSERT_NE(landed, touches.end());
        const Vec2 error = landed->position - middle;
        EXPECT_LE(std::max(std::abs(error.x), std::abs(error.y)), Hands::kTouchErrorPixels);
        missed = missed || error != Vec2(0);
        GetHands().Up(3, middle);
    }
    EXPECT_TRUE(missed);
}

TEST_F(Person, SeesWhatIsOnTheScreenAndInFrontOfTheGroundOnly) {
    Eyes eyes(3);
    const Camera& camera = *Camera::Main(GetWorld());
    const Vec3 eye = camera.Self().Position();
    const Vec3 ahead = eye + camera.Self().Rotation() * kForward * 6.0f;
    EXPECT_TRUE(eyes.Sees(GetWorld(), ahead));
    EXPECT_FALSE(eyes.Sees(GetWorld(), eye - camera.Self().Rotation() * kForward * 6.0f)) << "behind the camera";
    EXPECT_FALSE(eyes.Sees(GetWorld(), Hero().Position() - kUp * 3.0f)) << "under the ground";
    EXPECT_TRUE(Eyes().Sees(GetWorld(), Hero().Position() - kUp * 3.0f)) << "a bot sees everything";
}

TEST_F(Person, NoticesANewThingOnlyAfterAPersonsReactionTime) {
    const Tracked thing;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
        Eyes eyes(seed);
        const double start = GetWorld().GetTime().game;
        ASSERT_TRUE(RunUntil([&] { return eyes.Notices(GetWorld(), &thing, true); }, 1));
        const double reaction = GetWorld().GetTime().game - start;
        EXPECT_GE(reaction, kReaction.quickest);
        EXPECT_LE(reaction, kLatest);
        // Out of sight it is forgotten, and coming back it has to be noticed again.
        Run(static_cast<float>(kLatest));
        EXPECT_FALSE(eyes.Notices(GetWorld(), &thing, false));
        Step();
        EXPECT_FALSE(eyes.Notices(GetWorld(), &thing, true));
    }
}

// The heap hands a new thing the place of one that has gone, sooner or later depending on what else was made and freed
// meanwhile (what the log wrote, what a picture needed). The eyes take it for a new thing all the same, so that how a
// seed plays does not depend on whether it is watched.
TEST_F(Person, TakesAThingMadeWhereAGoneOneWasForANewOne) {
    Eyes eyes(4);
    std::optional<Tracked> place;
    const Tracked* gone = &place.emplace();
    ASSERT_TRUE(RunUntil([&] { return eyes.Notices(GetWorld(), gone, true); }, 2));
    const Eyes::Key goneKey = eyes.KeyOf(gone);
    place.reset();
    const Tracked* made = &place.emplace();
    ASSERT_EQ(made, gone);
    EXPECT_NE(eyes.KeyOf(made), goneKey);
    EXPECT_FALSE(eyes.Notices(GetWorld(), made, true)) << "noticed at once, as the gone one was";
    EXPECT_EQ(eyes.KeyOf(made), eyes.KeyOf(made));
    EXPECT_EQ(eyes.KeyOf(nullptr, 2), Eyes::Key(0, 2));
}

// A person acts on the screen as it was a reaction time ago: a thing that moves is seen where it was, and one that has
// gone is still seen for that long. The view never runs backwards when a slower reaction follows a quicker one.
TEST_F(Person, SeesEveryChangeAReactionTimeLate) {
    const Tracked thing;
    const auto shownAt = [&](Eyes& eyes, bool shows) {
        const double now = GetWorld().GetTime().game;
        return eyes.Recalls(GetWorld(), eyes.KeyOf(&thing), shows ? std::optional(now) : std::nullopt);
    };
    for (const std::uint64_t seed : {1, 2, 3}) {
        Eyes eyes(seed);
        double latest = 0;
        int seenFrames = 0;
        int lapsedFrames = 0;
        RunUntil(
            [&] {
                const std::optional<double> seen = shownAt(eyes, true);
                if (!seen) return false;
                const double late = GetWorld().GetTime().game - *seen;
                EXPECT_GE(late, kReaction.quickest - 1e-6);
                EXPECT_LE(late, kLatest);
                if (late > kReaction.slowest + 1.0 / 60) ++lapsedFrames;
                EXPECT_GE(*seen, latest) << "the view ran backwards";
                latest = *seen;
                ++seenFrames;
                return false;
            },
            4);
        EXPECT_GT(seenFrames, 180);
        // The mind wanders now and then, not most of the time.
        EXPECT_LT(lapsedFrames, seenFrames / 3);
        // Gone from the screen, it is still seen for the reaction time, and then no more.
        const double gone = GetWorld().GetTime().game;
        ASSERT_TRUE(RunUntil([&] { return !shownAt(eyes, false); }, 1));
        EXPECT_GE(GetWorld().GetTime().game - gone, kReaction.quickest - 1.0 / 60);
    }
    Eyes bots;
    EXPECT_EQ(shownAt(bots, true), GetWorld().GetTime().game) << "a bot sees what is shown now";
}

// A thumb swings a joystick round in about a tenth of a second, never in one frame, and a person reaches for a button
// only once it has shown for a reaction time.
TEST_F(Person, SlidesAFingerAtAThumbsPaceAndTapsAButtonOnlyOnceItHasBeenSeen) {
    const Vec2 middle = GetWorld().GetDisplay().size / 2.0f;
    ASSERT_TRUE(GetHands().Down(4, middle));
    Step();
    const auto fingerAt = [&] {
        const std::vector<Touch>& touches = GetWorld().GetInput().Touches();
        const auto finger = std::ranges::find(touches, 4, &Touch::fingerId);
        return finger == touches.end() ? Vec2(-1) : finger->position;
    };
    const Vec2 start = fingerAt();
    const float most = Hands::kFingerSpeed * GetWorld().GetDisplay().size.y / 720 / 60;
    GetHands().Move(4, middle + Vec2(-180, 0));
    Vec2 last = start;
    int frames = 0;
    while (frames < 30 && fingerAt().x > start.x - 179) {
        Step();
        EXPECT_LE(glm::length(fingerAt() - last), most + 0.01f);
        last = fingerAt();
        ++frames;
    }
    EXPECT_THAT(frames, testing::AllOf(testing::Ge(5), testing::Le(9))) << "a tenth of a second, and a frame or two";
    GetHands().Up(4, middle);
    Step();

    Hands& hands = GetHands();
    const double start2 = GetWorld().GetTime().real;
    ASSERT_TRUE(RunUntil([&] { return hands.CanReach("Attack"); }, 2));
    EXPECT_GE(GetWorld().GetTime().real - start2, kReaction.quickest - 1.0 / 60);
    EXPECT_LE(GetWorld().GetTime().real - start2, kReaction.slowest + 1.0 / 60);
}

TEST_F(Person, WinsTheFirstLevel) { EXPECT_EQ(Play(Bot::Person, 200), Outcome::Won); }

}  // namespace

}  // namespace flushpoint
