#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "game/abilities/AbilityButton.h"
#include "game/level/hero/PlayerVisualsLoader.h"
#include "playtest/HeadlessGame.h"

namespace flushpoint {

namespace {

struct Hero {
    const char* skin;
    /// The ability buttons that its model brings.
    int buttons;
};

TEST(HeroJourney, EveryHeroWinsTheFactoryYardUsingItsAbilities) {
    const Hero heroes[] = {{"Agent", 0},       {"CameraWoman", 0},  {"SpeakerWoman", 1},  {"TvMan", 0},
                           {"CameraTitan", 0}, {"SpeakerTitan", 1}, {"SpeakerTitan2", 2}, {"Moxen", 2},
                           {"MoxenNinja", 1},  {"PumpkinAgent", 2}};
    for (const Hero& hero : heroes) {
        for (const std::uint64_t seed : {1, 2}) {
            SCOPED_TRACE(Concat(hero.skin, " ", seed));
            HeadlessGame game({.scene = "Level3", .prefs = {{"EquippedSkin", hero.skin}}, .seed = seed});
            std::vector<const AbilityButton*> abilities;
            for (const AbilityButton* button : game.GetWorld().FindAll<AbilityButton>()) abilities.push_back(button);
            // A button that starts its cooldown has been pressed and taken.
            std::map<const AbilityButton*, int> fired;
            std::map<const AbilityButton*, bool> wasReady;
            bool drawn = false;
            game.afterFrame = [&](double) {
                for (const AbilityButton* button : abilities) {
                    if (wasReady[button] && !button->IsReady()) ++fired[button];
                    wasReady[button] = button->IsReady();
                }
                const Ref<Object> model = game.Find<PlayerVisualsLoader>()->GetVisuals();
                const Ref<Animator> animator = model ? model->Get<Animator>() : Ref<Animator>();
                drawn = drawn || (animator && animator->HasParameter("Armed") && animator->GetBool("Armed"));
            };
            ASSERT_EQ(game.Play(Bot::Play, 200), Outcome::Won);
            if (std::string_view(hero.skin) == "MoxenNinja") {
                EXPECT_TRUE(drawn);
                continue;
            }
            EXPECT_EQ(static_cast<int>(abilities.size()), hero.buttons);
            for (const AbilityButton* button : abilities) EXPECT_GE(fired[button], 1) << button->Self().Name();
        }
    }
}

}  // namespace

}  // namespace flushpoint
