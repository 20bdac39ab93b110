/*
 * Checks how hits, kills and revives change a health, which events they raise and in what order,
 * and how the bar over it follows. The fixture plays a small scene with one such thing and writes
 * each event into a list as text, so a test can compare the whole sequence at once. Later tests
 * add the verdict of the fight, which freezes the health and stands the fighting parts down.
 */
#include <climits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/common/FightOutcome.h"
#include "game/common/HealthHandler.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

/// A thing with a health and a shipped health bar over it, and a record of what its health raised.
class Health : public ShippedSandbox {
protected:
    Health() { Start(100); }

    // Plays a fresh scene, so the handler is looked up and listened to anew each time. The record
    // is not cleared and runs on from one start to the next.
    void Start(int maximum) {
        Play(Concat("children: {Thing: {components: {HealthHandler: {_startHealthAmount: ", maximum,
                    "}}, children: {Bar: {extends: ui/health_bar}}}}"));
        health = Get<HealthHandler>("Thing");
        // Notes whether the health already counts as dead while the event is being raised: "death
        // 0" comes from a hit, "death 1" from a kill.
        health->OnDeath.Attach(&At("Thing"), [this] { heard.push_back(Concat("death ", health->IsDead())); });
        health->OnDamage.Attach(&At("Thing"), [this](int damage) { heard.push_back(Concat("damage ", damage)); });
        health->OnHealthChanged.Attach(&At("Thing"), [this](int value) { heard.push_back(Concat("health ", value)); });
        health->OnRevive.Attach(&At("Thing"), [this] { heard.push_back("revive"); });
    }

    const std::string& TextAt(std::string_view path) { return Get<Label>(path).Text(); }
    // The fill is scaled along x, from 0 for empty to 1 for full.
    float BarFill() { return At("Thing/Bar/Fill").LocalScale().x; }

    Ref<HealthHandler> health;
    std::vector<std::string> heard;
};

TEST_F(Health, ResistanceCountsInWholeHundreds) {
    // Only full hundreds count, and each takes the whole hit off once: 199 counts as 1, so 25 - 25
    // leaves the health at 100. At 200 the hit becomes 25 - 50 = -25 and heals to 125, past the
    // maximum of 100.
    const struct {
        int resistance;
        int hit;
        int left;
    } cases[] = {{0, 25, 75}, {50, 25, 75}, {99, 25, 75}, {100, 25, 100}, {199, 25, 100}, {200, 25, 125}};
    for (const auto& row : cases) {
        health->SetHealth(100);
        health->DamageResistance = row.resistance;
        // Cleared after the reset, so that only what the hit raises is compared. The event carries
        // the hit as dealt, 25, whatever the resistance made of it.
        heard.clear();
        health->ApplyDamage(row.hit);
        EXPECT_EQ(health->GetHealth(), row.left) << row.resistance;
        EXPECT_EQ(heard, std::vector<std::string>{Concat("damage ", row.hit)}) << row.resistance;
    }
}

TEST_F(Health, TheKillingHitRaisesDeathOnceBeforeTheDamageAndKillRaisesItEveryTime) {
    // The first hit leaves 40 and the second ends at 0, not -20. The third falls on a dead thing
    // and still raises its damage, but no second death.
    health->ApplyDamage(60);
    health->ApplyDamage(60);
    health->ApplyDamage(5);
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(heard, (std::vector<std::string>{"damage 60", "death 0", "damage 60", "damage 5"}));

    heard.clear();
    for (int kill = 0; kill < 3; ++kill) health->Kill();
    EXPECT_EQ(heard, (std::vector<std::string>{"death 1", "death 1", "death 1"}));

    heard.clear();
    // Reviving restores the health before it raises the revive, and it lets a later hit raise
    // death again.
    health->Revive();
    health->ApplyDamage(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"health 100", "revive", "death 0", "damage 100"}));
}

TEST_F(Health, AListenerThatLeavesDuringTheRaiseDoesNotSilenceTheOthers) {
    Object& other = At("Thing/Bar");
    int calls = 0;
    // This listener drops out during the first kill's raise, while the fixture's own must hear
    // both kills.
    health->OnDeath.AttachOnce(&other, [&] { ++calls; });
    health->Kill();
    health->Kill();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"death 1", "death 1"}));
}

TEST_F(Health, HealthStaysWithinTheIntegersAndAMaximumIsAtLeastOne) {
    for (const int value : {0, -5}) {
        // Sets the maximum and the current health together, both raised to 1 here.
        health->SetHealth(value);
        EXPECT_EQ(health->GetMaxHealth(), 1);
        EXPECT_EQ(health->GetHealth(), 1);
    }
    health->SetHealth(100);
    // 100 less INT_MIN is more than an int can hold, so the sum has to be stopped at INT_MAX
    // instead of wrapping round to a negative health.
    health->ApplyDamage(INT_MIN);
    EXPECT_EQ(health->GetHealth(), INT_MAX) << "a healing hit stops at the limit";
    health->ApplyDamage(-1);
    EXPECT_EQ(health->GetHealth(), INT_MAX);
    // Three hundreds turn the hit into INT_MAX - 3 * INT_MAX, a healing far outside the range of
    // an int.
    health->DamageResistance = 300;
    health->ApplyDamage(INT_MAX);
    EXPECT_EQ(health->GetHealth(), INT_MAX);
    health->DamageResistance = 0;
    health->ApplyDamage(INT_MAX);
    EXPECT_EQ(health->GetHealth(), 0);
    EXPECT_TRUE(health->IsDead());
}

// The fight ends once, and what was hurt stays as it was until the next scene, which starts undecided.
TEST_F(Health, OnceTheFightIsDecidedHitsAndKillsChangeNothingAndTheFirstVerdictHolds) {
    FightOutcome& outcome = FightOutcome::Of(*health);
    std::vector<FightOutcome::Verdict> verdicts;
    outcome.OnDecided.Attach(&At("Thing"), [&](FightOutcome::Verdict verdict) { verdicts.push_back(verdict); });
    health->ApplyDamage(30);
    EXPECT_TRUE(outcome.Decide(FightOutcome::Verdict::Lost));
    EXPECT_FALSE(outcome.Decide(FightOutcome::Verdict::Won));
    // Neither this hit nor the kill reaches the record: the health stays at 100 - 30 = 70.
    health->ApplyDamage(30);
    health->Kill();
    EXPECT_EQ(health->GetHealth(), 70);
    EXPECT_FALSE(health->IsDead());
    EXPECT_EQ(heard, std::vector<std::string>{"damage 30"});
    EXPECT_EQ(verdicts, std::vector{FightOutcome::Verdict::Lost});
    EXPECT_EQ(FightOutcome::Of(*health).GetVerdict(), FightOutcome::Verdict::Lost);

    // From here on the checks go through the new scene's health, not through the outcome taken
    // above.
    Start(100);
    EXPECT_FALSE(FightOutcome::IsDecided(*health));
    health->Kill();
    EXPECT_TRUE(health->IsDead());
}

/// Counts how often the verdict stood it down.
class Part : public Component, public StandsDown {
public:
    void StandDown() override { ++stoodDown; }
    int stoodDown = 0;
};

TEST_F(Health, TheVerdictStandsDownEveryPartOfTheFightOnceBeforeAnyoneHearsOfIt) {
    Part& near = At("Thing").Add<Part>();
    Object& asleep = GetWorld().CreateObject("Asleep");
    Part& waiting = asleep.Add<Part>();
    // A part on an inactive object has to be stood down too.
    asleep.SetActive(false);
    FightOutcome& outcome = FightOutcome::Of(*health);
    std::vector<int> heardAfter;
    outcome.OnDecided.Attach(&At("Thing"), [&](FightOutcome::Verdict) {
        // The counts are copied as the verdict is announced, so 1 and 1 show that both parts were
        // stood down before this listener ran.
        heardAfter = {near.stoodDown, waiting.stoodDown};
    });
    outcome.Decide(FightOutcome::Verdict::Won);
    outcome.Decide(FightOutcome::Verdict::Lost);
    EXPECT_EQ(heardAfter, (std::vector{1, 1}));
    // Still one each after the second Decide, which must not stand them down again.
    EXPECT_EQ(near.stoodDown + waiting.stoodDown, 2);
}

TEST_F(Health, TheBarFollowsTheHealth) {
    EXPECT_EQ(TextAt("Thing/Bar/Number"), "100");
    health->ApplyDamage(25);
    EXPECT_FLOAT_EQ(BarFill(), 0.75f);
    EXPECT_EQ(TextAt("Thing/Bar/Number"), "75");
    // Makes 40 the new maximum as well, so the bar is full again, where 40 of 100 would fill 0.4.
    health->SetHealth(40);
    EXPECT_FLOAT_EQ(BarFill(), 1);
    EXPECT_EQ(TextAt("Thing/Bar/Number"), "40");
}

TEST_F(Health, TheBarFadesOutWithItsNumberOnTheFirstDeathAndComesBackOnRevive) {
    const auto shown = [&] { return Get<CanvasGroup>("Thing/Bar/Frame").opacity; };
    health->Kill();
    EXPECT_EQ(TextAt("Thing/Bar/Number"), "0") << "a kill empties the bar as a hit would";
    EXPECT_EQ(BarFill(), 0);
    Run(1);
    EXPECT_EQ(shown(), 0) << "a dead enemy's 0 must not hang in the air";
    health->Revive();
    Run(1);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(TextAt("Thing/Bar/Number"), "100");

    // The exit is for the first death only, also after a revive.
    health->Kill();
    Run(1);
    EXPECT_EQ(shown(), 1);
}

TEST_F(Health, AMaximumOfZeroGivesAnEmptyBar) {
    // A zero given by the scene stays zero, unlike one given to SetHealth. The bar must then show
    // 0, though 0 / 0 has no value as a fraction.
    Start(0);
    health->ApplyDamage(0);
    EXPECT_TRUE(health->IsDead()) << "a hit of nothing kills a health of nothing";
    EXPECT_EQ(BarFill(), 0);
    EXPECT_EQ(TextAt("Thing/Bar/Number"), "0");
}

}  // namespace

}  // namespace flushpoint
