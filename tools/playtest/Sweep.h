#pragma once

#include <functional>
#include <regex>

#include "playtest/HeadlessGame.h"

namespace flushpoint {

/// One scene played with one hero by the sweep.
struct SweepPlay {
    std::string scene;
    std::string hero;
    std::uint64_t seed = 0;
    /// The player's seconds of play, not counting the tries at leaving.
    double seconds = 0;
    /// Moments at which a way out was looked for, and those at which none was found.
    int checks = 0;
    int stuck = 0;
    /// Errors logged while it played, stuck moments among them.
    int errors = 0;
};

/// Plays every scene, each from a fresh game, with every hero or with the heroes taking turns. At random moments it
/// makes sure that the player could still leave: a copy of the running game (a child process) has to reach the main
/// menu by input alone, while the game itself plays on untouched. The scene and hero of a play and its seed follow
/// from their places in the game's lists, so a sweep narrowed to one scene plays it again just the same.
class Sweep {
public:
    struct Options {
        GameOptions game;
        Bot bot = Bot::Monkey;
        /// Only the scenes whose names this finds a match in.
        std::regex scenes{""};
        bool everyHero = false;
        /// Starts each scene from the save in tools/playtest/profiles.yaml, under the game's own prefs.
        bool profile = false;
        float secondsPerPlay = 30;
        /// The mean seconds of play between two looks for a way out; there is one at the end of every play too.
        float secondsBetweenChecks = 20;
        /// How long the copy may take to reach the menu, which may mean playing the scene to its end.
        float secondsToLeave = 600;
    };

    explicit Sweep(const Options& options) : _options(options) {}

    /// Gives the number of plays.
    int Run(const std::function<void(const SweepPlay&)>& played);

private:
    SweepPlay Play(const std::string& scene, const std::string& hero, std::uint64_t seed);
    /// Whether a copy of the game as it stands finds its way out. The game itself is left as it was.
    bool CanLeave(HeadlessGame& game, const SweepPlay& play);

    Options _options;
};

}  // namespace flushpoint
