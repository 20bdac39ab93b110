#pragma once

#include <functional>
#include <map>

#include "playtest/HeadlessGame.h"

namespace flushpoint {

/// One scene played to its end, or to the time limit.
struct CampaignPlay {
    std::string scene;
    Outcome outcome = Outcome::Timeout;
    /// Game time from the scene's start to its end.
    double seconds = 0;
    /// What the save holds once it is over.
    int chips = 0;
    int playerLevel = 0;
    std::string hero;
    int damageLevel = 0;
    int healthLevel = 0;
    /// The share of the player's health, or the car's or the robot's, left at the end, in percent.
    int healthLeft = 0;
};

/// A whole game from a fresh save, played as a player would: by taps and keys alone. It plays the route and its eight
/// bosses, shops in the menu between plays, then drives the five car levels of the garage and wins the robot mode.
class Campaign {
public:
    struct Options {
        /// One who never buys upgrades or heroes: the game is meant to stop them.
        bool buysUpgrades = true;
        /// Tries at any one scene before the player gives up.
        int triesAllowed = 3;
        /// A scene that lasts longer than this is given up as a timeout.
        float secondsPerPlay = 600;
        /// Who plays the scenes; the menus are always tapped through by the same hands.
        Bot bot = Bot::Play;
    };

    Campaign(HeadlessGame& game, const Options& options);

    /// Won once the robot mode is won; lost when one scene has beaten every try; a timeout when the menus lead nowhere.
    Outcome Run(const std::function<void(const CampaignPlay&)>& played);

    /// The most tries that any one scene needed, or took before the player gave up.
    int MostTries() const { return _mostTries; }
    /// Route levels played once the bosses were beaten, only to earn the chips for a car level.
    int PlaysForChips() const { return _playsForChips; }
    /// The scene that the campaign ended in.
    const std::string& LastScene() const { return _lastScene; }
    /// The control that the campaign last waited for in vain, if it did.
    const std::string& Unreached() const { return _unreached; }

private:
    void GreetNewPlayer();
    bool Shop();
    bool BuyHero(const std::string& hero);
    void BuyUpgrades();
    /// The chips that may go to the menu's shop.
    int Spendable() const;
    /// What the car levels not yet paid for cost together.
    static int PriceOfRoadsLeft();
    bool GoToGarage();
    Outcome PlayScene(const std::function<void(const CampaignPlay&)>& played);
    bool BackToMenu(Outcome outcome);
    int HealthLeft();

    bool TapSoon(std::string_view path, float seconds = 5);
    bool WaitForScene(const std::string& scene, float seconds = 10);

    HeadlessGame& _game;
    Options _options;
    /// The tries at each scene since it was last won.
    std::map<std::string, int> _tries;
    int _mostTries = 0;
    int _bossesBeaten = 0;
    int _reserve = 0;
    int _playsForChips = 0;
    bool _robotWon = false;
    std::string _lastScene;
    std::string _unreached;
};

}  // namespace flushpoint
