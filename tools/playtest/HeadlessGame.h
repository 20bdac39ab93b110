#pragma once

#include "playtest/Pilot.h"
#include "playtest/Stage.h"

namespace flushpoint {

enum class Bot {
    /// The pilots play to win.
    Play,
    /// Nobody touches anything.
    Idle,
    /// Random input, for the whole time.
    Monkey,
    /// The pilots play to win, but with a person's eyes and hands.
    Person,
};

/// The real game with the shipped content and no window, booted through its first scene so that the services exist.
class HeadlessGame : public Stage, public Tracked {
public:
    using Options = GameOptions;

    /// Returns after the first frame of the scene.
    explicit HeadlessGame(const Options& options = {});

    /// How quickly a person reacts, from the next play as a person on.
    void SetReaction(Reaction reaction) { _reaction = reaction; }

    /// Parsed once for the whole process.
    static Content& SharedContent();

    /// Plays until a pilot sees the game end or the time is up, then lets go of everything. Once the game has
    /// ended it plays on, untouched, for `linger` seconds more, as when a player waits on the end screen.
    Outcome Play(Bot bot, float seconds, float linger = 0);
    /// How long the scene took to load and play its first frame.
    double LoadMilliseconds() const { return _loadMilliseconds; }
    /// Asks this scene's pilots how the game stands, and lets them play a frame if told to. Gives the outcome once
    /// one of them sees the game end.
    std::optional<Outcome> ConsultPilots(bool letThemAct);

private:
    std::vector<std::unique_ptr<Pilot>> _pilots;
    /// Each scene's pilots get new eyes, and a new sight through them.
    Eyes _eyes;
    std::optional<Sight> _sight;
    bool _person = false;
    Reaction _reaction;
    Random _monkeySeeds;
    double _loadMilliseconds = 0;
};

}  // namespace flushpoint
