/*
 * Strikes a body in a running route level and checks the object that springs up under it: its
 * place over the body and how long it lives. The helper tells the new child from the old ones by
 * comparing the body's children before and after the blow. Three kinds of blow go through the same
 * checks, one after another in the same level.
 */
#include "game/level/hero/PlayerCombatHandler.h"
#include "support/RouteLevel.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

class HitEffects : public RouteLevel {
protected:
    /// What came under the object in the moment it was struck.
    std::vector<Ref<Object>> Sprung(Object& body, const std::function<void()>& strike) {
        // A copy, so that what the strike adds to the body is missing here and stands out in the
        // loop below.
        const std::vector<Object*> before = body.Children();
        strike();
        // Held by Ref, since the test asks each one again after its object should have gone, when
        // it must read as false.
        std::vector<Ref<Object>> sprung;
        for (Object* child : body.Children()) {
            if (std::ranges::find(before, child) == before.end()) sprung.emplace_back(child);
        }
        return sprung;
    }
};

// A blow shows its effect on what it struck, raised to the body's chest, and the effect goes after its while.
TEST_F(HitEffects, ABlowShowsItsEffectRaisedByItsOffsetForAWhile) {
    ASSERT_TRUE(RunUntil([&] { return Hero().GetCombatHandler().InCombatState(); }, 20));
    const Ref<EnemyCombatHandler> enemy = Hero().GetCombatHandler().GetCurrentEnemy();
    ASSERT_TRUE(enemy);
    enemy->SetDamage(0);
    struct Case {
        const char* what;
        Object& body;
        const char* shower;
        std::function<void()> strike;
    };
    const std::vector<Case> cases{
        {"an enemy hit", enemy->Self(), "HitParticle", [&] { enemy->GetHealthHandler().ApplyDamage(1); }},
        {"the hero hurt", Hero().Self(), "HitParticle", [&] { HeroHealth().ApplyDamage(1); }},
        {"the hero blocking", Hero().Self(), "BlockParticle", [&] { Hero().OnBlock.Raise(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Vec3 at = test.body.Position();
        const std::vector<Ref<Object>> sprung = Sprung(test.body, test.strike);
        ASSERT_EQ(sprung.size(), 1u);
        const Vec3 shown = sprung.front()->Position() - at;
        EXPECT_LT(glm::length(Flat(shown)), 0.6f) << "over the body";
        EXPECT_GT(shown.y, 0.8f) << "at its chest, well above the floor";
        EXPECT_LT(shown.y, 2.0f) << "at its chest, not over its head";
        // The shipped delay sets the two looks, a tenth of a second on either side of the end: a
        // delay of 1 is checked at 0.9 and 1.1.
        const float lasts = static_cast<float>(Tuned(test.body, test.shower, "_delay"));
        Run(lasts - 0.1f);
        EXPECT_TRUE(sprung.front()) << "it lasts its while";
        Run(0.2f);
        EXPECT_FALSE(sprung.front()) << "and then goes";
    }
}

}  // namespace

}  // namespace flushpoint
