/*
 * Sets up a world with its save, adverts and clock server, then moves it on one fixed-length frame
 * at a time. Running for a time, waiting for a condition, loading and tapping all go through the
 * same single step, so the callback after each frame and the finishing of taps happen in all of
 * them.
 */
#include "playtest/Stage.h"

#include "playtest/Stopwatch.h"

namespace flushpoint {

namespace {

const Endpoint kClosedPort{"127.0.0.1", 1};

std::unique_ptr<Preferences> OpenSave(const GameOptions& options) {
    auto save =
        options.saveFile.empty() ? std::make_unique<Preferences>() : std::make_unique<Preferences>(options.saveFile);
    // These go in after the save file is read, so they replace values that it holds under the same
    // keys.
    for (const auto& [key, value] : options.prefs) save->Set(key, value);
    return save;
}

}  // namespace

// The world refers to the save and the house adverts, so both have to be declared before it in the
// class. The lambda reads the online flag whenever it is called, so a later change of the flag
// still counts.
Stage::Stage(Content& content, const GameOptions& options)
    : _fps(options.fps),
      _preferences(OpenSave(options)),
      _world({content, *_preferences, options.adverts ? *options.adverts : _houseAdverts, [this] { return online; },
              options.timeServer.value_or(kClosedPort), options.seed}) {
    _world.GetDisplay().size = options.window;
}

void Stage::Step() {
    const Stopwatch stopwatch;
    _world.Advance(1.0f / static_cast<float>(_fps));
    if (afterFrame) afterFrame(stopwatch.Milliseconds());
    _hands.FinishTaps();
}

void Stage::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Stage::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before each frame and once more after the last: half a second at 60
    // frames per second gives 30 frames and up to 31 questions. With zero seconds it is still
    // asked once.
    for (long frames = std::lround(static_cast<double>(seconds) * _fps); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Stage::Load(const std::string& scene) {
    _world.LoadScene(scene);
    Step();
    // The name is compared only after a frame has been played, not straight after the request.
    if (_world.SceneName() != scene) throw Fault(Concat("the scene \"", scene, "\" did not load"));
    Step();
}

bool Stage::Tap(std::string_view path) {
    if (!_hands.Tap(path)) return false;
    Step();
    Step();
    return true;
}

}  // namespace flushpoint
