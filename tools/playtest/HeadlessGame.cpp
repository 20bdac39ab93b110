/*
 * Boots the game into a scene and plays it frame by frame with a chosen bot. Play asks
 * ConsultPilots each frame for the outcome, and the pilots act only for Bot::Play and Bot::Person.
 * Loading a scene empties _pilots, which makes the next ConsultPilots build new eyes, sight and
 * pilots.
 */
#include "playtest/HeadlessGame.h"

#include "playtest/Monkey.h"
#include "playtest/Stopwatch.h"

namespace flushpoint {

HeadlessGame::HeadlessGame(const Options& options) : Stage(SharedContent(), options), _monkeySeeds(options.seed) {
    GetWorld().OnSceneLoaded.Attach(this, [this] { _pilots.clear(); });
    const std::string firstScene = SharedContent().SceneNames().front();
    if (options.scene != firstScene) Load(firstScene);
    // Started after the first scene is loaded, so that booting does not count towards the load
    // time.
    const Stopwatch stopwatch;
    Load(options.scene);
    _loadMilliseconds = stopwatch.Milliseconds();
}

Content& HeadlessGame::SharedContent() {
    static Content content;
    return content;
}

Outcome HeadlessGame::Play(Bot bot, float seconds, float linger) {
    Monkey monkey(GetWorld(), GetHands(), _monkeySeeds.Range(0, INT32_MAX));
    if (bot == Bot::Person && !std::exchange(_person, true)) {
        GetHands().BecomePerson(_monkeySeeds.Range(0, INT32_MAX), _reaction.quickest, _reaction.slowest);
        // The pilots that there are looked with a bot's eyes.
        _pilots.clear();
    }
    std::optional<Outcome> outcome;
    RunUntil(
        [&] {
            // The first outcome is kept. A monkey plays on until the time is up, but the pilots
            // are no longer asked.
            if (!outcome) outcome = ConsultPilots(bot == Bot::Play || bot == Bot::Person);
            if (bot == Bot::Monkey) monkey.Act();
            return outcome && bot != Bot::Monkey;
        },
        seconds);
    if (bot != Bot::Idle) GetHands().ReleaseAll();
    if (!outcome) return Outcome::Timeout;
    Run(linger);
    return *outcome;
}

std::optional<Outcome> HeadlessGame::ConsultPilots(bool letThemAct) {
    if (_pilots.empty()) {
        _eyes = _person ? Eyes(_monkeySeeds.Range(0, INT32_MAX), _reaction) : Eyes();
        // Pilots point at this sight, so it is replaced only while there are none.
        _sight.emplace(_eyes);
        _pilots = Pilot::CreateAll(*_sight);
        // The new pilots know nothing of what the old ones held.
        if (letThemAct) GetHands().ReleaseAll();
    }
    std::optional<Outcome> outcome;
    for (const auto& pilot : _pilots) {
        Guard(*pilot, [&] {
            // Once one pilot reports an outcome, those after it neither judge nor act in this
            // frame.
            if (outcome || !pilot->Applies(GetWorld())) return;
            outcome = pilot->Result(GetWorld());
            if (!outcome && letThemAct) pilot->Act(GetWorld(), GetHands());
        });
    }
    return outcome;
}

}  // namespace flushpoint
