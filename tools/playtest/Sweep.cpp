/*
 * Plays the chosen scenes with heroes of the catalogue and, at random moments, checks that the
 * player could still get out. Each check forks the process: the copy looks for the way out and
 * reports through its exit status, while the parent waits and then plays on from the state it had.
 * A copy that crashes or gets stuck therefore costs the sweep only an error and a count.
 */
#include "playtest/Sweep.h"

#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "game/services/skins/SkinsHandler.h"
#include "playtest/Profiles.h"
#include "playtest/WayOut.h"

namespace flushpoint {

namespace {

/// How the copy of the game ends.
enum Left { kLeft = 0, kStuck = 3, kFailed = 4 };

/// The heroes of the catalogue, those that a new player owns first.
std::vector<std::string> Heroes() {
    // The catalogue is read while this game lives; the names are copied out, so they outlast it.
    const HeadlessGame game;
    std::vector<std::string> heroes;
    for (const bool bought : {true, false}) {
        const SkinsHandler& skins = *SkinsHandler::Instance;
        for (const PlayerSkin* skin : bought ? skins.GetBoughtSkins() : skins.GetNotBoughtSkins()) {
            heroes.push_back(skin->Name);
        }
    }
    return heroes;
}

}  // namespace

int Sweep::Run(const std::function<void(const SweepPlay&)>& played) {
    const std::vector<std::string>& scenes = HeadlessGame::SharedContent().SceneNames();
    const std::vector<std::string> heroes = Heroes();
    int plays = 0;
    for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
        if (!std::regex_search(scenes[scene], _options.scenes)) continue;
        for (std::size_t hero = 0; hero < heroes.size(); ++hero) {
            // Without every hero, the heroes take turns over the scenes: with 3 heroes, scene 4
            // gets hero 1.
            if (!_options.everyHero && hero != scene % heroes.size()) continue;
            // Both indices count the full lists, so a play keeps its seed when the pattern picks
            // fewer scenes. With 3 heroes, scene 2 and hero 1 add 7 to the base seed.
            const std::uint64_t seed = _options.game.seed + scene * heroes.size() + hero;
            played(Play(scenes[scene], heroes[hero], seed));
            ++plays;
        }
    }
    return plays;
}

SweepPlay Sweep::Play(const std::string& scene, const std::string& hero, std::uint64_t seed) {
    SweepPlay play{scene, hero, seed};
    const int errorsBefore = Log::ErrorCount();
    GameOptions options = _options.game;
    options.scene = scene;
    options.seed = seed;
    // Merging leaves keys that are already there alone, so preferences given in the options win
    // over the profile.
    if (_options.profile) options.prefs.merge(ProfileFor(scene));
    // The hero is owned as well as put on, as the heroes' screen would have it.
    options.prefs.insert_or_assign("EquippedSkin", hero);
    options.prefs.insert_or_assign(hero, 1);
    {
        HeadlessGame game(options);
        // The moments come from a generator of their own, seeded like the play, so the same seed
        // draws the same stretches.
        Random moments(seed);
        // Less than half a frame left is no frame at all.
        while (_options.secondsPerPlay - play.seconds > 0.5 / options.fps) {
            // With 10 seconds between checks a stretch is drawn from 0 to 20 seconds, then cut to
            // what is left of the play.
            const double chunk = std::min(moments.Range(0.0f, 2 * _options.secondsBetweenChecks),
                                          _options.secondsPerPlay - static_cast<float>(play.seconds));
            const double start = game.GetWorld().GetTime().real;
            game.Play(_options.bot, static_cast<float>(chunk));
            // Adds the time that passed on the game's clock, which may differ from the stretch
            // asked for.
            play.seconds += game.GetWorld().GetTime().real - start;
            ++play.checks;
            if (!CanLeave(game, play)) ++play.stuck;
            // A bot that plays to win stops at the end, and what follows is the way out's business.
            if (_options.bot != Bot::Monkey && game.ConsultPilots(false)) break;
        }
    }
    // Failed checks count here too, as the parent logs them itself; what the copy logs raises only
    // the copy's counter.
    play.errors = Log::ErrorCount() - errorsBefore;
    return play;
}

bool Sweep::CanLeave(HeadlessGame& game, const SweepPlay& play) {
    // Text still in the buffers would be copied by the fork and printed twice.
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = fork();
    if (child < 0) throw Fault("cannot fork to look for a way out");
    if (child == 0) {
        // The copy ends without its exit handlers: they belong to the game that plays on.
        int left = kFailed;
        // An exception must not leave this block, or the copy would unwind into the sweep and
        // carry on as a second one. The status then stays at failed.
        try {
            const int errorsBefore = Log::ErrorCount();
            const bool out = FindWayOut(game, _options.secondsToLeave);
            if (!out) Log::Error(Concat("no way out: ", DescribeScreen(game.GetWorld())));
            // Getting out is not enough: an error logged on the way makes the check fail as well.
            left = !out ? kStuck : Log::ErrorCount() == errorsBefore ? kLeft : kFailed;
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
        }
        std::cout.flush();
        std::cerr.flush();
        _exit(left);
    }
    int status = 0;
    // A signal can interrupt the wait before the copy ends, so only other errors are faults.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw Fault("lost the copy that looks for a way out");
    }
    // The exit status means something only if the copy exited by itself, so that is tested first.
    const bool left = WIFEXITED(status) && WEXITSTATUS(status) == kLeft;
    if (!left) {
        const std::string how = !WIFEXITED(status)              ? Concat("crashed with signal ", WTERMSIG(status))
                                : WEXITSTATUS(status) == kStuck ? std::string("found no way out")
                                                                : Concat("failed with status ", WEXITSTATUS(status));
        Log::Error(Concat(play.scene, " with ", play.hero, " (seed ", play.seed, "), after ", std::lround(play.seconds),
                          " s of play: the player's way out ", how, " within ", std::lround(_options.secondsToLeave),
                          " s"));
    }
    return left;
}

}  // namespace flushpoint
