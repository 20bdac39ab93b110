#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "game/abilities/AbilityButton.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerVisualsLoader.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

struct Hero {
    const char* skin;
    /// The ability buttons that its model brings.
    int buttons;
};

const Hero kHeroes[] = {{"Agent", 0},       {"CameraWoman", 0},  {"SpeakerWoman", 1},  {"TvMan", 0},
                        {"CameraTitan", 0}, {"SpeakerTitan", 1}, {"SpeakerTitan2", 2}, {"Moxen", 2},
                        {"MoxenNinja", 1},  {"PumpkinAgent", 2}};

TEST(HeroJourney, EveryHeroWinsTheFactoryYardUsingItsAbilities) {
    for (const Hero& hero : kHeroes) {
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

/// The keys whose values differ, as "key: before -> after" lines.
std::string Changes(const std::map<std::string, Preferences::Value>& before,
                    const std::map<std::string, Preferences::Value>& after) {
    const auto text = [](const auto* value) {
        if (!value) return std::string("none");
        return std::visit([](const auto& held) { return Concat(held); }, *value);
    };
    const auto find = [](const auto& save, const std::string& key) {
        const auto found = save.find(key);
        return found == save.end() ? nullptr : &found->second;
    };
    std::string changes;
    std::set<std::string> keys;
    for (const auto& entry : before) keys.insert(entry.first);
    for (const auto& entry : after) keys.insert(entry.first);
    for (const std::string& key : keys) {
        const auto *was = find(before, key), *is = find(after, key);
        if (text(was) != text(is)) changes += Concat(key, ": ", text(was), " -> ", text(is), "\n");
    }
    return changes;
}

class LostArena : public testing::TestWithParam<const char*> {};

// A player who lost waits on the death screen for a minute. Whatever the hero left working (a drone, a missile in
// flight) and whatever the boss does to itself meanwhile, nothing more is paid: no pumpkin, no chips, no level. What
// the fight paid before the fall (a boss's guards carry chips) stays.
TEST_P(LostArena, EveryHeroLeavesTheSaveAsItWasHoweverLongTheDeathScreenStays) {
    for (const Hero& hero : kHeroes) {
        SCOPED_TRACE(hero.skin);
        GameOptions options{.scene = GetParam(), .prefs = ProfileFor(GetParam())};
        options.prefs["EquippedSkin"] = hero.skin;
        // A few levels above the player who has just come here, so that even the strongest hero loses.
        const auto level = options.prefs.find("PlayerLevel42342423423");
        ASSERT_NE(level, options.prefs.end());
        level->second = std::get<int>(level->second) + 13;
        HeadlessGame game(options);
        std::optional<std::map<std::string, Preferences::Value>> atTheFall;
        game.afterFrame = [&](double) {
            if (!atTheFall && game.Find<PlayerBehaviour>()->GetHealthHandler().IsDead()) atTheFall = game.Prefs().All();
        };
        ASSERT_EQ(game.Play(Bot::Idle, 200, 60), Outcome::Lost);
        ASSERT_TRUE(atTheFall);
        EXPECT_EQ(Changes(*atTheFall, game.Prefs().All()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Arenas, LostArena,
                         testing::Values("BossSaw", "BossRocket", "BossBathtub", "BossGMan", "BossGlitch",
                                         "BossScientist", "BossSkull", "BossTer"));

}  // namespace

}  // namespace flushpoint
