#include "playtest/Campaign.h"

#include <climits>

#include "game/level/hero/PlayerBehaviour.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/robot/player/RobotBehaviour.h"
#include "game/services/garage/GarageLevelsHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

namespace {

constexpr int kBosses = 8;
constexpr int kUpgradePrice = 100;
/// Upgrades bought to keep up with the monsters, which grow with every level won, before chips are put by for the
/// next hero: one of each for every this many player levels.
constexpr int kPlayerLevelsPerUpgrade = 2;

const std::string kMenu = "MainMenu";
const std::string kGarage = "Garage";
const std::string kRobot = "Robot";

PlayerStatsHandler& Stats() { return *PlayerStatsHandler::Instance; }

}  // namespace

Campaign::Campaign(HeadlessGame& game, const Options& options) : _game(game), _options(options) {}

Outcome Campaign::Run(const std::function<void(const CampaignPlay&)>& played) {
    GreetNewPlayer();
    while (_game.GetWorld().SceneName() == kMenu) {
        if (_options.buysUpgrades && !Shop()) return Outcome::Timeout;
        if (_bossesBeaten < kBosses ? !TapSoon("Home/Play") : !GoToGarage()) return Outcome::Timeout;
        const std::string from = _game.GetWorld().SceneName();
        if (!_game.RunUntil([&] { return _game.GetWorld().SceneName() != from; }, 10)) return Outcome::Timeout;
        _game.Step();

        const Outcome outcome = PlayScene(played);
        if (_robotWon) return Outcome::Won;
        if (outcome != Outcome::Won && _tries[_lastScene] >= _options.triesAllowed) return outcome;
        if (!BackToMenu(outcome)) return Outcome::Timeout;
    }
    return Outcome::Timeout;
}

/// A fresh save asks for the language and tells of the chips that replaced the old currency.
void Campaign::GreetNewPlayer() {
    TapSoon("LanguagePicker/Confirm", 3);
    TapSoon("CurrencyNotice/Dismiss", 2);
    _game.Run(1);
}

/// Keeps the hero's upgrades up with the player level, then buys the next hero in the shop once it is affordable.
/// Gives false if the menus did not answer as they should.
bool Campaign::Shop() {
    // Once the bosses are beaten the chips are saved for the garage's roads.
    _reserve = _bossesBeaten >= kBosses ? PriceOfRoadsLeft() : 0;
    BuyUpgrades();
    const PlayerSkin* next = nullptr;
    for (const PlayerSkin* skin : SkinsHandler::Instance->GetNotBoughtSkins()) {
        if (!skin->Disabled && skin->ShopPanelPrefab && (!next || skin->Price < next->Price)) next = skin;
    }
    if (next && Spendable() >= next->Price && !BuyHero(next->Name)) return false;
    // With every hero bought, the chips go to upgrades alone.
    if (!next) {
        while (Spendable() >= kUpgradePrice) {
            const bool damage = Stats().GetDamageLevel() <= Stats().GetHealthLevel();
            if (!TapSoon(damage ? "DamageUpgrade" : "HealthUpgrade")) return false;
        }
    }
    return true;
}

void Campaign::BuyUpgrades() {
    // A player who has just lost puts every chip into the hero before trying again, rather than saving for the next.
    const bool lostLast = _tries.contains(_lastScene);
    const int wanted = lostLast ? INT_MAX : Stats().GetLevel() / kPlayerLevelsPerUpgrade;
    while (Spendable() >= kUpgradePrice) {
        const int damage = Stats().GetDamageLevel();
        const int health = Stats().GetHealthLevel();
        if (std::min(damage, health) >= wanted) return;
        // One who has just lost, worn down, buys health first.
        const bool buysDamage = lostLast ? damage < health : damage <= health;
        if (!TapSoon(buysDamage ? "DamageUpgrade" : "HealthUpgrade")) return;
    }
}

int Campaign::Spendable() const { return PlayerWallet::Instance->GetBalance() - _reserve; }

int Campaign::PriceOfRoadsLeft() {
    const GarageLevelsHandler& garage = *GarageLevelsHandler::Instance;
    const std::vector<GarageLevel>& levels = garage.GetLevels();
    const int firstUnpaid = garage.GetPassedLevelsCount() + (garage.IsCurrentLevelPaid() ? 1 : 0);
    int price = 0;
    for (int level = firstUnpaid; level < std::ssize(levels); ++level) price += levels[level].Price;
    return price;
}

/// Pays for the hero in the shop and puts it on in the heroes' screen.
bool Campaign::BuyHero(const std::string& hero) {
    if (!TapSoon("OpenShop")) return false;
    if (!TapSoon(hero + "/Buy") || !SkinsHandler::Instance->IsSkinBought(hero)) return false;
    if (!TapSoon("Shop/Back") || !TapSoon("OpenSkins") || !WaitForScene("Skins")) return false;
    if (!TapSoon(hero + "/Choose") || !TapSoon("Back")) return false;
    return WaitForScene(kMenu);
}

/// Opens the garage and starts its current car level, after paying for it, or the robot once they are all won.
bool Campaign::GoToGarage() {
    if (!TapSoon("OpenGarage") || !WaitForScene(kGarage)) return false;
    // The robot's progress plays first whenever a car level has been won since the last visit.
    if (_game.RunUntil([&] { return _game.GetHands().CanReach("Continue"); }, 2)) TapSoon("Continue");
    Hands& hands = _game.GetHands();
    _game.RunUntil([&] { return hands.CanReach("Launch") || hands.CanReach("Buy") || hands.CanReach("Drive"); }, 5);
    if (hands.CanReach("Launch")) return TapSoon("Launch");
    if (hands.CanReach("Buy")) {
        TapSoon("Buy");
        // The screen changes its buttons a moment after the purchase.
        _game.Run(1.5f);
    }
    if (hands.CanReach("Drive")) return TapSoon("Drive");
    // Too few chips: back to the route to earn them.
    ++_playsForChips;
    return TapSoon("Back") && WaitForScene(kMenu) && TapSoon("Home/Play");
}

Outcome Campaign::PlayScene(const std::function<void(const CampaignPlay&)>& played) {
    const Time& time = _game.GetWorld().GetTime();
    const double start = time.real;
    _lastScene = _game.GetWorld().SceneName();
    const Outcome outcome = _game.Play(_options.bot, _options.secondsPerPlay);
    const int healthLeft = HealthLeft();
    _mostTries = std::max(_mostTries, ++_tries[_lastScene]);
    if (outcome == Outcome::Won) {
        // A route level comes round again after the bosses, and counts its tries afresh.
        _tries.erase(_lastScene);
        if (_lastScene.starts_with("Boss")) ++_bossesBeaten;
        if (_lastScene == kRobot) _robotWon = true;
    }
    played({_lastScene, outcome, time.real - start, PlayerWallet::Instance->GetBalance(), Stats().GetLevel(),
            SkinsHandler::Instance->GetEquippedSkinID(), Stats().GetDamageLevel(), Stats().GetHealthLevel(),
            healthLeft});
    return outcome;
}

int Campaign::HealthLeft() {
    const HealthHandler* health = nullptr;
    if (const Ref<PlayerBehaviour> hero = _game.Find<PlayerBehaviour>()) health = &hero->GetHealthHandler();
    if (const Ref<CarAgentHandler> car = _game.Find<CarAgentHandler>()) health = &car->GetHealthHandler();
    if (const Ref<RobotBehaviour> robot = _game.Find<RobotBehaviour>()) health = robot->GetHealthHandler().Get();
    if (!health || health->GetMaxHealth() <= 0) return 0;
    return std::clamp(health->GetHealth() * 100 / health->GetMaxHealth(), 0, 100);
}

/// Every end screen has a way home.
bool Campaign::BackToMenu(Outcome outcome) {
    return outcome != Outcome::Timeout && TapSoon("Menu") && WaitForScene(kMenu);
}

/// Waits for the control to show and to settle, then taps it.
bool Campaign::TapSoon(std::string_view path, float seconds) {
    Hands& hands = _game.GetHands();
    const auto reached = [&] {
        // An advert between plays is shut as soon as it can be.
        if (hands.CanReach("CloseAdvert")) hands.Tap("CloseAdvert");
        return hands.CanReach(path);
    };
    _unreached = path;
    if (!_game.RunUntil(reached, seconds)) return false;
    _game.Run(0.5f);
    if (!_game.Tap(path)) return false;
    _unreached.clear();
    return true;
}

bool Campaign::WaitForScene(const std::string& scene, float seconds) {
    if (!_game.RunUntil([&] { return _game.GetWorld().SceneName() == scene; }, seconds)) return false;
    _game.Run(0.5f);
    return true;
}

}  // namespace flushpoint
