#include <benchmark/benchmark.h>

#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

/// One car level played to its end by the aiming pilot. A frame must simulate in a millisecond at most.
void CarLevelFrame(benchmark::State& state) {
    const std::string scene = "Car" + std::to_string(state.range(0));
    for (auto _ : state) {
        HeadlessGame game({.scene = scene, .prefs = ProfileFor(scene)});
        std::vector<double> frames;
        game.afterFrame = [&frames](double milliseconds) { frames.push_back(milliseconds); };
        benchmark::DoNotOptimize(game.Play(Bot::Play, 200));
        std::ranges::sort(frames);
        double sum = 0;
        for (const double frame : frames) sum += frame;
        state.counters["mean_ms"] = sum / static_cast<double>(frames.size());
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["allowed_ms"] = 1;
    }
}
BENCHMARK(CarLevelFrame)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace flushpoint
