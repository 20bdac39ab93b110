/*
 * Exercises a singleton component whose instance belongs to a world and is made on the first
 * request. The tests place it by scene, by hand or by request, then load another scene or step
 * frames to see which instance is left. The count of set-ups in Lighthouse shows whether an
 * instance was initialized exactly once.
 */
#include "quillet/utilities/Singleton.h"
#include "support/Sandbox.h"

namespace Quillet::Utilities {

namespace {

using namespace flushpoint;

class Lighthouse : public Singleton<Lighthouse> {
public:
    int setUps = 0;

private:
    void InitializeInherit() override { ++setUps; }
};
REGISTER_COMPONENT(Lighthouse);

class SingletonTest : public Sandbox {
protected:
    Lighthouse& Instance() { return Lighthouse::instance(GetWorld()); }
    void PlayAnotherScene() { Play("children: {Floor: {}}"); }
};

TEST_F(SingletonTest, CreatesOneInstanceAndAnotherOnceThatIsGone) {
    const Ref<Lighthouse> first = Instance();
    Step();
    // The second request, a frame later, must find the same component and not set it up again.
    EXPECT_EQ(&Instance(), first.Get());
    EXPECT_EQ(first->setUps, 1);

    PlayAnotherScene();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Lighthouse::exists());
    EXPECT_EQ(Instance().setUps, 1);
    EXPECT_TRUE(Lighthouse::exists());
}

TEST_F(SingletonTest, FindsAnInactiveOneButOnlyWhenAsked) {
    Play("children: {Tower: {active: false, components: {Lighthouse: {}}}}");
    EXPECT_FALSE(Lighthouse::exists());
    // A request takes the inactive one rather than creating a second, although exists() does not
    // count it.
    EXPECT_EQ(&Instance(), &Get<Lighthouse>("Tower"));
}

TEST_F(SingletonTest, ADuplicateIsReportedAndRemovesOnlyItself) {
    GetWorld().CreateObject("First").Add<Lighthouse>();
    GetWorld().CreateObject("Second").Add<Lighthouse>();
    const ExpectedErrors errors("[Singleton] There is more than one instance of Lighthouse in the scene.");
    Lighthouse* chosen = &Instance();
    Step();
    EXPECT_THAT(GetWorld().FindAll<Lighthouse>(), testing::ElementsAre(chosen));
    EXPECT_TRUE(Lighthouse::exists());
    // Both objects stay; the surplus component alone is removed.
    EXPECT_EQ(GetWorld().Top().ChildCount(), 2u);
}

TEST_F(SingletonTest, SurvivesLoadsWhetherMarkedBeforeOrAfterTheFirstRequest) {
    for (const bool before : {true, false}) {
        const Ref<Lighthouse> placed = GetWorld().CreateObject("Tower").Add<Lighthouse>();
        if (before) placed->SetDontDestroyOnLoad();
        Instance();
        if (!before) placed->SetDontDestroyOnLoad();
        PlayAnotherScene();
        ASSERT_TRUE(placed) << before;
        // Having survived the load, it would be a duplicate in the next round.
        placed->Self().Destroy();
        Step();
    }
}

TEST_F(SingletonTest, WhenReadyWaitsThroughLoadsAndPausesForSomeoneElsesRequest) {
    int runs = 0;
    const auto count = [&runs] { ++runs; };
    Lighthouse::WhenReady(GetWorld(), count);
    PlayAnotherScene();
    // Game time stands still from here on, so the wait must not be measured in it.
    GetWorld().GetTime().scale = 0;
    Run(0.5f);
    // Waiting does not create the instance by itself.
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Lighthouse::exists());

    Instance();
    Run(0.1f);
    EXPECT_EQ(runs, 1);
    // The helper that polled is gone once the callback has run.
    EXPECT_FALSE(Find<Poller>());
    Lighthouse::WhenReady(GetWorld(), count);
    // With an instance present the callback runs inside the call, before any frame.
    EXPECT_EQ(runs, 2);
}

}  // namespace

}  // namespace Quillet::Utilities
