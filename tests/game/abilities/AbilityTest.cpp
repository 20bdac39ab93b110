#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/effects/LineRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/abilities/speaker_titan/SpeakerTitanMissle.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/PlayerVisualsLoader.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/input/BossFightUiHandler.h"
#include "support/Sandbox.h"
#include "support/Tuning.h"

namespace flushpoint {

namespace {

constexpr int kToiletHealth = 40;

/// A route with the equipped hero, a few toilets just ahead of it, and the game's services.
class HeroAbilities : public ShippedSandbox {
protected:
    void Enter(const std::string& skin, int toilets = 3, const std::string& more = "") {
        Prefs().Set("EquippedSkin", skin);
        Play(Concat(R"(
extends: level/route
children:
  Services: {extends: services/all}
  Place: {extends: places/route}
  Waves:
    components:
      EnemySpawner: {_spawnPoints: [Wave]}
    children:
      Wave: {extends: level/wave, position: [0, 0, 5], vars: {amount: )",
                    toilets, "}}\n", more));
        _toilets.clear();
        for (EnemyCombatHandler* toilet : GetWorld().FindAll<EnemyCombatHandler>()) _toilets.emplace_back(*toilet);
        ASSERT_EQ(_toilets.size(), static_cast<std::size_t>(toilets));
        ASSERT_TRUE(RunUntil([&] { return Combat().InCombatState(); }, 10));
    }

    /// Stands the toilets still in a row across the hero's way, the one that it fights in the middle.
    /// The others keep the order in which they were made, which is the order in which queries find them.
    void LineUp(float distance = 1.8f) {
        std::vector<Ref<EnemyCombatHandler>> row = _toilets;
        const auto fought = std::ranges::find(row, Combat().GetCurrentEnemy());
        if (fought != row.end()) std::rotate(row.begin() + static_cast<long>(row.size() / 2), fought, fought + 1);
        const Vec3 ahead = Hero().Position() + Hero().Forward() * distance;
        for (std::size_t index = 0; index < row.size(); ++index) {
            Object& toilet = row[index]->Self();
            toilet.Get<NavMeshAgent>()->SetEnabled(false);
            const float side = (static_cast<float>(index) - static_cast<float>(row.size() - 1) / 2) * 1.25f;
            toilet.SetPosition(ahead + Hero().Right() * side);
        }
        Step();
    }

    /// Makes the model's animator draw this number instead of a random one, to pick one of Moxen's spells.
    void FixLuck(float luck) {
        for (const auto& component : Model().Components()) {
            if (TypeInfo::Of(*component)->name == "RandomValueAnimatorUpdater") component->SetEnabled(false);
        }
        ModelAnimator().SetFloat("Luck", luck);
    }

    int CountOf(std::string_view type) {
        const auto all = GetWorld().Top().GetAllInChildren<Component>();
        return static_cast<int>(
            std::ranges::count_if(all, [&](const Component* one) { return TypeInfo::Of(*one)->name == type; }));
    }

    /// The tunes that are playing.
    std::vector<std::string> Tunes() {
        std::vector<std::string> tunes;
        for (const auto& sound : GetWorld().GetAudio().Sounds()) {
            if (sound->IsPlaying() && sound->Loop && sound->Clip().starts_with("music")) tunes.push_back(sound->Clip());
        }
        return tunes;
    }

    std::size_t AllButToilets() {
        const auto& all = GetWorld().Top().Children();
        return static_cast<std::size_t>(
            std::ranges::count_if(all, [](const Object* one) { return !one->Get<EnemyCombatHandler>(); }));
    }

    Object& Hero() { return Find<PlayerBehaviour>()->Self(); }
    Object& Model() { return *Find<PlayerVisualsLoader>()->GetVisuals(); }
    Animator& ModelAnimator() { return *Model().Get<Animator>(); }
    PlayerCombatHandler& Combat() { return *Find<PlayerCombatHandler>(); }
    Button& ButtonNamed(std::string_view name) { return *FindObject(name)->Get<Button>(); }

    int Killed() const {
        return static_cast<int>(std::ranges::count_if(
            _toilets, [](const auto& toilet) { return !toilet || toilet->GetHealthHandler().IsDead(); }));
    }
    /// The health that the toilets have lost, all told; one that was taken away has lost all of it.
    int Hurt() const {
        int hurt = 0;
        for (const auto& toilet : _toilets)
            hurt += toilet ? kToiletHealth - toilet->GetHealthHandler().GetHealth() : kToiletHealth;
        return hurt;
    }

    std::vector<Ref<EnemyCombatHandler>> _toilets;
};

struct Shot {
    const char* skin;
    const char* button;
    float cooldown;
    /// How much the three toilets in a row ahead suffer, each having 40 health.
    int killed;
    int hurt;
    /// Picks one of Moxen's spells; below 0 the animator draws as it likes.
    float luck = -1;
    /// Where the ability flies a path of its own, `hurt` is the least.
    bool atLeast = false;
};

TEST_F(HeroAbilities, EachButtonFiresItsAbilityAndCoolsDown) {
    const Shot shots[] = {
        // Three knives, and all three choose the nearest toilet.
        {"SpeakerWoman", "FirstAbility", 9, 1, 40},
        // Five missiles of twelve, shared out over the three; none has enough to kill.
        {"SpeakerTitan", "FirstAbility", 8, 0, 5 * 12},
        // Eleven a missile: the first toilet takes the first, fourth, fifth and eighth and dies of the last.
        {"SpeakerTitan2", "FirstAbility", 8, 1, 40 + 2 * 2 * 11},
        // Three waves of sixteen kill all that stand before the titan.
        {"SpeakerTitan2", "SecondAbility", 10, 3, 3 * 40},
        {"Moxen", "SecondAbility", 11, 1, 40, 0.1f},      // the backflip kills the nearest
        {"Moxen", "SecondAbility", 11, 3, 3 * 40, 0.3f},  // the fire burns the row down
        {"Moxen", "SecondAbility", 11, 3, 3 * 40, 0.6f},  // the death cloud
        {"Moxen", "SecondAbility", 11, 3, 3 * 40, 0.9f},  // the gravity hole, which takes them away
        // Three times the hero's damage, on the nearest.
        {"PumpkinAgent", "FirstAbility", 5, 1, 40},
        // The bat bites twice on its way through, with the hero's damage of fourteen.
        {"PumpkinAgent", "SecondAbility", 7, 0, 4 * 14, -1, true},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(Concat(shot.skin, " ", shot.button, " ", shot.luck));
        Enter(shot.skin);
        LineUp();
        if (shot.luck >= 0) FixLuck(shot.luck);
        ASSERT_TRUE(ButtonNamed(shot.button).interactable);
        const std::size_t objects = AllButToilets();
        ASSERT_TRUE(Tap(shot.button));
        EXPECT_FALSE(ButtonNamed(shot.button).interactable);
        Run(3);
        EXPECT_EQ(Killed(), shot.killed);
        if (shot.atLeast) {
            EXPECT_GE(Hurt(), shot.hurt);
        } else {
            EXPECT_EQ(Hurt(), shot.hurt);
        }
        EXPECT_FALSE(Combat().IsAttacking());
        // Missiles, knives, hands, spells, pumpkins and the bat have all gone, with their bursts.
        EXPECT_EQ(AllButToilets(), objects);

        // The cooldown runs from the press, however long the clip.
        Run(shot.cooldown - 3.2f);
        EXPECT_FALSE(ButtonNamed(shot.button).interactable);
        Run(0.3f);
        EXPECT_TRUE(ButtonNamed(shot.button).interactable);
    }
}

TEST_F(HeroAbilities, MoxenCallsDownBothHands) {
    // The fist crushes the whole row; the other hand carries off the one it was sent for.
    std::set<int> seen;
    for (int press = 0; press < 8 && seen.size() < 2; ++press) {
        Enter("Moxen");
        LineUp();
        ASSERT_TRUE(Tap("FirstAbility"));
        const bool fist = CountOf("MoxenPunchHand") == 1;
        EXPECT_EQ(CountOf("MoxenPunchHand") + CountOf("MoxenSquishHandHandler"), 1);
        Run(3);
        EXPECT_EQ(Killed(), fist ? 3 : 1);
        EXPECT_EQ(CountOf("MoxenPunchHand") + CountOf("MoxenSquishHandHandler"), 0);
        seen.insert(fist);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HeroAbilities, ButtonsRefuseWhileTheHeroIsBusyOrNobodyIsNear) {
    // With nobody in reach the hand is not summoned and the button stays ready.
    Enter("Moxen");
    LineUp(12);
    ASSERT_TRUE(Tap("FirstAbility"));
    EXPECT_TRUE(ButtonNamed("FirstAbility").interactable);
    EXPECT_EQ(CountOf("MoxenPunchHand") + CountOf("MoxenSquishHandHandler"), 0);

    // One ability holds the hero until its clip is over, so a second cannot start.
    LineUp();
    ASSERT_TRUE(Tap("SecondAbility"));
    ASSERT_TRUE(Combat().IsAttacking());
    ASSERT_TRUE(Tap("FirstAbility"));
    EXPECT_TRUE(ButtonNamed("FirstAbility").interactable);

    // Only the missiles can be fired on the move.
    for (const auto& [skin, button, fires] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"SpeakerTitan", "FirstAbility", true},
                                                                 {"SpeakerTitan2", "FirstAbility", true},
                                                                 {"SpeakerTitan2", "SecondAbility", false},
                                                                 {"SpeakerWoman", "FirstAbility", false},
                                                                 {"PumpkinAgent", "FirstAbility", false},
                                                                 {"PumpkinAgent", "SecondAbility", false},
                                                                 {"Moxen", "SecondAbility", false}}) {
        SCOPED_TRACE(Concat(skin, " ", button));
        Enter(skin, 1);
        _toilets[0]->GetHealthHandler().Kill();
        ASSERT_TRUE(RunUntil([&] { return Find<RouteMovementHandler>()->IsMoving(); }, 2));
        ASSERT_TRUE(Tap(button));
        EXPECT_EQ(ButtonNamed(button).interactable, !fires);
    }
}

TEST_F(HeroAbilities, AClipLetsTheHeroGoWhenItIsGrabbedOrWalksOn) {
    for (const auto& [skin, button] :
         std::vector<std::pair<std::string, std::string>>{{"SpeakerWoman", "FirstAbility"},
                                                          {"Moxen", "SecondAbility"},
                                                          {"PumpkinAgent", "FirstAbility"},
                                                          {"PumpkinAgent", "SecondAbility"}}) {
        SCOPED_TRACE(Concat(skin, " ", button));
        Enter(skin, 1);
        ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(Combat().IsAttacking());
        Find<PlayerBehaviour>()->SetClawed(true);
        Step();
        Step();
        EXPECT_FALSE(Combat().IsAttacking());
        EXPECT_EQ(ModelAnimator().StateName(), "Clawed");
        Find<PlayerBehaviour>()->SetClawed(false);
        Run(0.5f);
        ASSERT_TRUE(Tap("Attack"));
        EXPECT_TRUE(Combat().IsAttacking());
    }
    for (const auto& [skin, button] :
         std::vector<std::pair<std::string, std::string>>{{"SpeakerTitan", "FirstAbility"},
                                                          {"SpeakerTitan2", "FirstAbility"},
                                                          {"SpeakerTitan2", "SecondAbility"},
                                                          {"Moxen", "SecondAbility"}}) {
        SCOPED_TRACE(Concat(skin, " ", button));
        Enter(skin, 1);
        if (skin == "Moxen") FixLuck(0.3f);
        ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(Combat().IsAttacking());
        _toilets[0]->GetHealthHandler().Kill();
        ASSERT_TRUE(RunUntil([&] { return Find<RouteMovementHandler>()->IsMoving(); }, 2));
        EXPECT_TRUE(RunUntil([&] { return !Combat().IsAttacking(); }, 1.5f));
    }
}

TEST_F(HeroAbilities, ASalvoFiredOnTheWayIntoAnArenaLetsTheHeroFightTheBoss) {
    // A boss that only walks up, which is all that opening the fight needs.
    content.AddFile("templates/walker_boss", R"(
extends: bosses/boss
components:
  GrobbelScientistTwoCombatHandler:
    _healthHandler: .
    _meshProvider: .
    _movementHandler: .
    _collider: .
    _attackDelay: 2
    _rotationToPlayerSpeed: 90
    Damageable: true
)");
    Prefs().Set("EquippedSkin", "SpeakerTitan2");
    Play(R"(
extends: level/arena
children:
  Services: {extends: services/all}
  Place: {extends: places/route}
  Boss:
    components:
      EnemySpawnPoint: {_enemy: walker_boss}
)");
    const auto boss = Find<BossCombatHandler>();
    ASSERT_TRUE(boss);
    ASSERT_TRUE(RunUntil([&] { return Distance(Hero().Position(), boss->Position()) < 11; }, 10));
    ASSERT_TRUE(Tap("FirstAbility"));
    ASSERT_TRUE(Combat().IsAttacking());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Find<BossFightUiHandler>()); }, 3));
    EXPECT_TRUE(RunUntil([&] { return !Combat().IsAttacking(); }, 1.2f));
    // The buttons went with the route's controls.
    EXPECT_FALSE(GetHands().CanReach("FirstAbility"));
    EXPECT_FALSE(GetHands().CanReach("SecondAbility"));
    // Walked up to, the boss takes the hero's kicks.
    Hero().SetPosition(MoveToward(boss->Position(), Hero().Position(), 3.5f));
    const int health = boss->GetHealthHandler().GetHealth();
    EXPECT_TRUE(RunUntil([&] { return boss->GetHealthHandler().GetHealth() < health; }, 3));
}

/// Something dead in the hero's way that is not a toilet: made with the scene, it comes first in every query.
constexpr const char* kCorpse = R"(
  Corpse:
    layer: Enemy
    position: [0, 0, 60]
    components:
      HealthHandler: {_startHealthAmount: 1}
      BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]}
)";

TEST_F(HeroAbilities, TheDeathCloudPassesOverACorpseAndKillsTheLivingBehindIt) {
    // A toilet's body cannot be touched once it is dead, but other things that die may still be.
    // Made with the scene, this one comes first in every query.
    Enter("Moxen", 3, kCorpse);
    At("Corpse").Get<HealthHandler>()->Kill();
    LineUp();
    At("Corpse").SetPosition(Hero().Position() + Hero().Forward() * 3.0f);
    FixLuck(0.6f);
    ASSERT_TRUE(Tap("SecondAbility"));
    ASSERT_TRUE(RunUntil([&] { return CountOf("MoxenDeathCloudHandler") == 1; }, 1));
    Step();
    EXPECT_EQ(Killed(), 3);
}

TEST_F(HeroAbilities, WhatFliesAtAToiletThatIsTakenAwayGoesToo) {
    // Three knives that would have killed one toilet, and a pumpkin that goes without bursting.
    struct Throw {
        std::string skin, missile;
        int count;
    };
    for (const Throw& each : std::vector<Throw>{{"SpeakerWoman", "SpeakerWomanKnifeBehaviour", 3},
                                                {"PumpkinAgent", "PumkingSpellHandler", 1}}) {
        SCOPED_TRACE(each.skin);
        Enter(each.skin);
        LineUp();
        ASSERT_TRUE(Tap("FirstAbility"));
        ASSERT_TRUE(RunUntil([&] { return CountOf(each.missile) == each.count; }, 1));
        Combat().GetCurrentEnemy()->Self().Destroy();
        Run(2);
        EXPECT_EQ(CountOf(each.missile), 0);
        EXPECT_EQ(Hurt(), 40);
    }

    // Both hands play their clips out over nothing.
    std::set<std::string> hands;
    for (int press = 0; press < 8 && hands.size() < 2; ++press) {
        Enter("Moxen", 1);
        ASSERT_TRUE(Tap("FirstAbility"));
        hands.insert(CountOf("MoxenPunchHand") == 1 ? "fist" : "squeeze");
        _toilets[0]->Self().Destroy();
        Run(3);
        EXPECT_EQ(CountOf("MoxenPunchHand") + CountOf("MoxenSquishHandHandler"), 0);
        EXPECT_FALSE(Combat().IsAttacking());
    }
    EXPECT_EQ(hands.size(), 2u);
}

TEST_F(HeroAbilities, TheCameraTitanCarriesOffALoneToiletAndLetsGoOfOneThatVanishes) {
    Enter("CameraTitan", 1);
    ASSERT_TRUE(RunUntil([&] { return ModelAnimator().StateName() == "Grab"; }, 4));
    ASSERT_TRUE(RunUntil([&] { return _toilets[0]->GetHealthHandler().IsDead(); }, 1));
    EXPECT_TRUE(Combat().IsAttacking());
    EXPECT_TRUE(RunUntil([&] { return !_toilets[0]; }, 3));
    EXPECT_FALSE(Combat().IsAttacking());

    Enter("CameraTitan", 1);
    ASSERT_TRUE(RunUntil([&] { return _toilets[0]->GetHealthHandler().IsDead(); }, 4));
    _toilets[0]->Self().Destroy();
    EXPECT_TRUE(RunUntil([&] { return !Combat().IsAttacking(); }, 2));
}

// It grabs only a toilet that stands alone within its reach: from a crowd it takes none, until one is left.
TEST_F(HeroAbilities, TheCameraTitanCarriesOffNoToiletFromACrowd) {
    Enter("CameraTitan", 2);
    LineUp();
    Run(6);
    EXPECT_EQ(Killed(), 0);
    EXPECT_NE(ModelAnimator().StateName(), "Grab");
    EXPECT_FALSE(Combat().IsAttacking());
    _toilets[0]->Self().Destroy();
    EXPECT_TRUE(RunUntil([&] { return _toilets[1]->GetHealthHandler().IsDead(); }, 4));
}

// A corpse is no target: Moxen calls no hand down on something in reach that is already dead, as long as nothing
// living stands there.
TEST_F(HeroAbilities, MoxenCallsNoHandDownOnTheDead) {
    Enter("Moxen", 1, kCorpse);
    At("Corpse").Get<HealthHandler>()->Kill();
    LineUp();
    At("Corpse").SetPosition(Hero().Position() + Hero().Forward() * 2.0f);
    _toilets[0]->GetHealthHandler().Kill();
    Step();
    ASSERT_TRUE(Tap("FirstAbility"));
    EXPECT_TRUE(ButtonNamed("FirstAbility").interactable);
    EXPECT_EQ(CountOf("MoxenPunchHand") + CountOf("MoxenSquishHandHandler"), 0);
}

// The missiles of both speaker titans grow with the damage upgrades bought and not with the player's level.
TEST_F(HeroAbilities, AbilityDamageGrowsWithTheDamageUpgradesNotThePlayersLevel) {
    for (const char* skin : {"SpeakerTitan", "SpeakerTitan2"}) {
        SCOPED_TRACE(skin);
        const auto hurtWith = [&](int damageLevel, int playerLevel) {
            Prefs().Set("PlayerDamageLevel554553465346", damageLevel);
            Prefs().Set("PlayerLevel42342423423", playerLevel);
            Enter(skin);
            LineUp();
            // A player of a higher level meets stronger toilets, so each is measured from what it had.
            std::vector<int> had;
            for (const auto& toilet : _toilets) had.push_back(toilet->GetHealthHandler().GetHealth());
            EXPECT_TRUE(Tap("FirstAbility"));
            Run(3);
            int hurt = 0;
            for (std::size_t index = 0; index < had.size(); ++index)
                hurt += had[index] - (_toilets[index] ? _toilets[index]->GetHealthHandler().GetHealth() : 0);
            return hurt;
        };
        // Toilets of these levels are strong enough that none dies and every missile counts in full.
        const int plain = hurtWith(0, 10);
        EXPECT_EQ(hurtWith(0, 20), plain);
        EXPECT_GT(hurtWith(6, 10), plain);
    }
}

// When the camera titan comes down from carrying a toilet off, its landing hurts what stands within the blow's reach
// by the blow's damage, once.
TEST_F(HeroAbilities, TheCameraTitansLandingHurtsWhatStandsNear) {
    Enter("CameraTitan", 2);
    const auto damage = static_cast<int>(Tuned(Model(), "CameraManLandHandler", "_damage"));
    ASSERT_GT(damage, 0);
    for (const auto& toilet : _toilets) toilet->Self().Get<NavMeshAgent>()->SetEnabled(false);
    _toilets[0]->Self().SetPosition(Hero().Position() + Hero().Forward() * 1.8f);
    // Out of the grab's reach, within the landing's.
    _toilets[1]->Self().SetPosition(Hero().Position() + Hero().Forward() * 3.8f);
    Step();
    const int health = _toilets[1]->GetHealthHandler().GetHealth();
    ASSERT_TRUE(RunUntil([&] { return _toilets[0]->GetHealthHandler().IsDead(); }, 4));
    ASSERT_TRUE(RunUntil([&] { return !Combat().IsAttacking(); }, 4));
    Run(0.5f);
    EXPECT_EQ(_toilets[1]->GetHealthHandler().GetHealth(), health - damage);
}

TEST_F(HeroAbilities, TheTvManBurnsWhileHeBlocksUntilTheGaugeIsSpent) {
    Enter("TvMan");
    LineUp();
    const Image& gauge = *FindObject("LightGauge")->Get<Image>();
    EXPECT_TRUE(gauge.Self().IsActive());
    EXPECT_EQ(gauge.fill, 1);
    GetHands().HoldKey("K", true);
    Run(1);
    EXPECT_TRUE(Combat().IsDefending());
    EXPECT_GT(Hurt(), 0);
    EXPECT_NEAR(gauge.fill, 0.75f, 0.02f);

    // Toilets that no light can hurt keep him burning until the gauge is spent. Then he cannot block
    // until it has filled again, which it does only while they stand before him.
    for (const auto& toilet : _toilets) toilet->GetHealthHandler().DamageResistance = 100;
    ASSERT_TRUE(RunUntil([&] { return !Combat().IsDefending(); }, 3.2f));
    EXPECT_LE(gauge.fill, 0.01f);
    Run(3.5f);
    EXPECT_FALSE(Combat().IsDefending());
    EXPECT_TRUE(RunUntil([&] { return Combat().IsDefending(); }, 1));
    EXPECT_GE(gauge.fill, 0.99f);
}

TEST_F(HeroAbilities, TheDroneHoldsItsFireWhileTheCameraWomanBlocks) {
    Enter("CameraWoman");
    LineUp();
    GetHands().HoldKey("K", true);
    Step();
    Step();
    const int before = Hurt();
    Run(2);
    EXPECT_EQ(Hurt(), before);
    GetHands().HoldKey("K", false);
    Run(2);
    // Five hits in two seconds, one every 0.4 seconds and a frame, each a third of her ten.
    EXPECT_EQ(Hurt(), before + 5 * 3);

    // A fallen heroine's drone fires no more.
    Find<PlayerBehaviour>()->GetHealthHandler().Kill();
    Step();
    const LineRenderer& laser = *Find<LineRenderer>();
    EXPECT_EQ(laser.points.at(0), laser.points.at(1));
}

TEST_F(HeroAbilities, TheNinjaDrawsHisBladesAndSheathesThemToWalk) {
    Enter("MoxenNinja");
    LineUp();
    ASSERT_TRUE(Tap("FirstAbility"));
    Run(1);
    EXPECT_TRUE(ModelAnimator().GetBool("Armed"));
    EXPECT_TRUE(FindObject("Drawn")->Get<Image>()->IsEnabled());
    EXPECT_GT(Hurt(), 0);
    for (const auto& toilet : _toilets) toilet->GetHealthHandler().Kill();
    ASSERT_TRUE(RunUntil([&] { return Find<RouteMovementHandler>()->IsMoving(); }, 2));
    Run(0.5f);
    EXPECT_FALSE(ModelAnimator().GetBool("Armed"));
}

TEST_F(HeroAbilities, TheNinjasTuneIsPlayedByOneHandlerFromLevelToLevelUntilTheMenu) {
    Prefs().Set("EquippedSkin", "MoxenNinja");
    Load("MainMenu");
    // The tune that one level starts plays on through the next, and the menu starts it over.
    std::vector<int> tunes;
    for (const char* scene : {"Level1", "Level2", "MainMenu", "Level1"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Run(1);
        EXPECT_EQ(CountOf("MoxenNinjaMusicHandler"), 1);
        const bool menu = std::string_view(scene) == "MainMenu";
        EXPECT_EQ(Tunes(), std::vector<std::string>{menu ? "musicMenu" : "musicNinja"});
        for (const auto& sound : GetWorld().GetAudio().Sounds()) {
            if (sound->IsPlaying() && sound->Clip() == "musicNinja") tunes.push_back(sound->Id());
        }
    }
    ASSERT_EQ(tunes.size(), 3u);
    EXPECT_EQ(tunes[0], tunes[1]);
    EXPECT_NE(tunes[1], tunes[2]);
}

TEST_F(HeroAbilities, ModelsOnDisplayShowNoButtonsAndPlayNoTune) {
    std::string scene = "children:\n  Services: {extends: services/all}\n";
    for (const char* model : {"agent", "camera_woman", "speaker_woman", "tv_man", "camera_titan", "speaker_titan",
                              "speaker_titan2", "moxen", "moxen_ninja", "pumpkin_agent"}) {
        scene += Concat("  ", model, ": {extends: heroes/", model, "}\n");
    }
    Play(scene);
    Run(3);
    for (const char* button : {"FirstAbility", "SecondAbility"}) EXPECT_FALSE(GetHands().CanReach(button)) << button;
    EXPECT_TRUE(Tunes().empty());

    // On the skins screen the preview changes from one owned hero to the next.
    const char* skins[] = {"Agent",        "CameraWoman",   "SpeakerWoman", "TvMan",      "CameraTitan",
                           "SpeakerTitan", "SpeakerTitan2", "Moxen",        "MoxenNinja", "PumpkinAgent"};
    for (const char* skin : skins) Prefs().Set(skin, 1);
    Load("MainMenu");
    Load("Skins");
    for (const char* skin : skins) {
        SCOPED_TRACE(skin);
        ASSERT_TRUE(Tap(Concat(skin, "/Choose")));
        Run(1);
        ASSERT_EQ(At("Preview").ChildCount(), 1u);
        EXPECT_EQ(At("Preview").Child(0).Name(), skin);
        EXPECT_FALSE(GetHands().CanReach("FirstAbility"));
        EXPECT_EQ(Tunes(), std::vector<std::string>{"musicMenu"});
    }

    // And the main menu shows the hero that was chosen last.
    for (const char* skin : {"MoxenNinja", "PumpkinAgent", "SpeakerTitan2", "Moxen", "TvMan"}) {
        SCOPED_TRACE(skin);
        Prefs().Set("EquippedSkin", skin);
        Load("MainMenu");
        Run(2);
        EXPECT_FALSE(GetHands().CanReach("FirstAbility"));
        EXPECT_EQ(Tunes(), std::vector<std::string>{"musicMenu"});
    }
}

// Every ability is heard as it works: its throw, launch, spell or blow plays its own sound.
TEST_F(HeroAbilities, EachAbilityIsHeard) {
    struct Heard {
        const char* skin;
        const char* button;
        std::vector<std::string> clips;
        float luck = -1;
        /// Moxen's first ability draws one of two hands; the sound belongs to this one.
        const char* hand = "";
    };
    // The camera titan needs no button: it flies off with a lone toilet by itself.
    const Heard cases[] = {
        {"SpeakerWoman", "FirstAbility", {"knife_throw"}},
        {"SpeakerTitan", "FirstAbility", {"speaker_start", "speaker_explosion"}},
        {"SpeakerTitan2", "FirstAbility", {"rocket_start", "speaker_explosion"}},
        {"Moxen", "FirstAbility", {"MoxenHand_kick"}, -1, "MoxenPunchHand"},
        {"Moxen", "FirstAbility", {"grab_grobbel"}, -1, "MoxenSquishHandHandler"},
        {"Moxen", "SecondAbility", {"explosion"}, 0.1f},
        {"Moxen", "SecondAbility", {"fire_spell"}, 0.3f},
        {"Moxen", "SecondAbility", {"dark_spell"}, 0.6f},
        {"Moxen", "SecondAbility", {"magic_spell"}, 0.9f},
        {"PumpkinAgent", "SecondAbility", {"batFlySound"}},
        {"MoxenNinja", "FirstAbility", {"katana_draw"}},
        {"CameraTitan", "", {"fly_start", "fly_end"}},
    };
    for (const Heard& each : cases) {
        SCOPED_TRACE(Concat(each.skin, " ", each.button, " ", each.luck, " ", each.hand));
        std::set<std::string> heard;
        for (int press = 0; press < 12; ++press) {
            const bool tapped = *each.button != 0;
            Enter(each.skin, tapped ? 3 : 1);
            LineUp();
            if (each.luck >= 0) FixLuck(each.luck);
            int last = 0;
            for (const auto& sound : GetWorld().GetAudio().Sounds()) last = std::max(last, sound->Id());
            if (tapped) {
                ASSERT_TRUE(Tap(each.button));
            }
            if (*each.hand && CountOf(each.hand) == 0) continue;
            RunUntil(
                [&] {
                    for (const auto& sound : GetWorld().GetAudio().Sounds())
                        if (sound->Id() > last) heard.insert(sound->Clip());
                    return false;
                },
                tapped ? 3 : 6);
            break;
        }
        for (const std::string& clip : each.clips) EXPECT_TRUE(heard.contains(clip)) << clip;
    }
}

// A titan's missiles and wave strike what stands in the sphere ahead of it, not what stands behind it.
TEST_F(HeroAbilities, TheTitansStrikesReachAheadAndNotBehind) {
    struct Reach {
        const char* skin;
        const char* button;
        /// How far behind the titan the toilet stands that it does not fight.
        float behind;
    };
    // The missiles search nine metres around a point five ahead; the wave four around a point one and a half ahead.
    for (const Reach& each : {Reach{"SpeakerTitan", "FirstAbility", 5}, Reach{"SpeakerTitan2", "FirstAbility", 5},
                              Reach{"SpeakerTitan2", "SecondAbility", 4.5f}}) {
        SCOPED_TRACE(Concat(each.skin, " ", each.button));
        Enter(each.skin, 2);
        const Ref<EnemyCombatHandler> fought = Combat().GetCurrentEnemy();
        ASSERT_TRUE(fought);
        const Ref<EnemyCombatHandler> other = _toilets[0] == fought ? _toilets[1] : _toilets[0];
        for (const auto& toilet : _toilets) toilet->Self().Get<NavMeshAgent>()->SetEnabled(false);
        fought->Self().SetPosition(Hero().Position() + Hero().Forward() * 1.8f);
        other->Self().SetPosition(Hero().Position() - Hero().Forward() * each.behind);
        Step();
        ASSERT_TRUE(Tap(each.button));
        Run(3);
        // One struck down may already have been taken away.
        EXPECT_TRUE(!fought || fought->GetHealthHandler().GetHealth() < kToiletHealth);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->GetHealthHandler().GetHealth(), kToiletHealth);
    }
}

// A speaker titan's missiles come down on the toilets' bodies, not into the street beneath them.
TEST_F(HeroAbilities, TheTitansMissilesBurstOnTheBodiesTheyAreSentAt) {
    for (const char* skin : {"SpeakerTitan", "SpeakerTitan2"}) {
        SCOPED_TRACE(skin);
        Enter(skin);
        LineUp();
        ASSERT_TRUE(Tap("FirstAbility"));
        float lowest = std::numeric_limits<float>::infinity();
        int seen = 0;
        RunUntil(
            [&] {
                for (const SpeakerTitanMissle* missile : GetWorld().FindAll<SpeakerTitanMissle>()) {
                    lowest = std::min(lowest, missile->Position().y);
                    ++seen;
                }
                return false;
            },
            3);
        ASSERT_GT(seen, 0);
        EXPECT_GT(lowest, 0.4f) << "a missile went under the street";
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// Drawn, each of the ninja's blades goes into its hand and glides to the grip; sheathed, it goes back into its
// scabbard and glides to where it lay.
TEST_F(HeroAbilities, TheNinjasBladesGoToHisHandsAndBackToTheirScabbards) {
    Enter("MoxenNinja");
    LineUp();
    const struct {
        const char* blade;
        const char* hand;
        const char* scabbard;
    } blades[] = {{"Katana1", "HandR", "Saya1"}, {"Katana2", "HandL", "Saya2"}};
    std::vector<Vec3> lying;
    for (const auto& each : blades) {
        ASSERT_EQ(FindObject(each.blade)->Parent(), FindObject(each.scabbard)) << each.blade;
        lying.push_back(FindObject(each.blade)->LocalPosition());
    }
    ASSERT_TRUE(Tap("FirstAbility"));
    Run(1);
    for (const auto& each : blades) {
        const Object& blade = *FindObject(each.blade);
        EXPECT_EQ(blade.Parent(), FindObject(each.hand)) << each.blade;
        EXPECT_LT(Distance(blade.Position(), FindObject(each.hand)->Position()), 0.01f) << each.blade;
    }
    for (const auto& toilet : _toilets) toilet->GetHealthHandler().Kill();
    ASSERT_TRUE(RunUntil([&] { return Find<RouteMovementHandler>()->IsMoving(); }, 2));
    Run(1);
    for (std::size_t i = 0; i < std::size(blades); ++i) {
        const Object& blade = *FindObject(blades[i].blade);
        EXPECT_EQ(blade.Parent(), FindObject(blades[i].scabbard)) << blades[i].blade;
        EXPECT_LT(Distance(blade.LocalPosition(), lying[i]), 0.01f) << blades[i].blade;
    }
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// The second speaker titan's strike sends its waves one after another, as many as it is tuned for, and each wave
// strikes every toilet before the titan once.
TEST_F(HeroAbilities, TheShockwaveStrikeSendsItsCountOfWavesEachStrikingOnce) {
    Enter("SpeakerTitan2");
    LineUp();
    for (const auto& toilet : _toilets) toilet->GetHealthHandler().SetHealth(1000);
    const Component& strike = *ComponentNamed(Model(), "Speaker2ShockwaveStrike");
    const auto waves = static_cast<int>(Tuned(strike, "_shockwaveCount"));
    const auto damage = static_cast<int>(Tuned(strike, "_damage"));
    ASSERT_GT(waves, 1);
    ASSERT_TRUE(Tap("SecondAbility"));
    Run(8);
    for (const auto& toilet : _toilets) EXPECT_EQ(1000 - toilet->GetHealthHandler().GetHealth(), waves * damage);
}

}  // namespace

}  // namespace flushpoint

namespace flushpoint {

namespace {

// A missile of either speaker titan flies nose first along its curve. Its turn is limited, so it lags a little
// where the curve bends sharply, but on the whole it points where it goes.
TEST_F(HeroAbilities, TheSpeakerTitansMissilesFlyNoseFirst) {
    for (const char* skin : {"SpeakerTitan", "SpeakerTitan2"}) {
        SCOPED_TRACE(skin);
        Enter(skin);
        LineUp();
        ASSERT_TRUE(Tap("FirstAbility"));
        // Each missile by reference, with where it was a frame ago and how many frames it has flown: one made where a
        // gone one lay is a new missile.
        struct Flight {
            Ref<SpeakerTitanMissle> missile;
            Vec3 was;
            int steps = 0;
        };
        std::vector<Flight> flown;
        int frames = 0;
        float off = 0;
        for (float time = 0; time < 4; time += 1.0f / 60) {
            Step();
            for (SpeakerTitanMissle* missile : GetWorld().FindAll<SpeakerTitanMissle>()) {
                const Vec3 now = missile->Position();
                const auto seen = std::ranges::find(flown, missile, [](const Flight& f) { return f.missile.Get(); });
                if (seen == flown.end()) {
                    flown.push_back({missile, now});
                    continue;
                }
                // Its first frames turn it from the pod's heading onto its path.
                if (++seen->steps > 6 && Distance(now, seen->was) > 1e-3f) {
                    off += Angle(now - seen->was, missile->Self().Forward());
                    ++frames;
                }
                seen->was = now;
            }
        }
        EXPECT_GE(flown.size(), 2u);
        ASSERT_GT(frames, 20);
        EXPECT_LT(off / static_cast<float>(frames), 10) << "degrees off its way, on average";
    }
}

}  // namespace

}  // namespace flushpoint
