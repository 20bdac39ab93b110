#pragma once

#include <algorithm>

#include <benchmark/benchmark.h>

#include "playtest/Profiles.h"
#include "playtest/Stage.h"
#include "playtest/Stopwatch.h"

namespace flushpoint {

/// A world that plays one scene written in the benchmark, with none of the game's services.
class BenchScene {
public:
    explicit BenchScene(const std::string& yaml) {
        _content.AddFile("scenes/Bench", yaml);
        _stage.Load("Bench");
    }

    World& GetWorld() { return _stage.GetWorld(); }
    void Step() { _stage.Step(); }

private:
    Content _content{ProjectFolder() + "/tests/content"};
    Stage _stage{_content, {}};
};

/// Times the engine and its floor turn about, so that a busy machine slows both alike, and reports their medians.
/// Each call does the job `repeats` times.
template <class Engine, class Floor>
void Compare(benchmark::State& state, double allowedRatio, Engine engine, Floor floor, int repeats = 1) {
    const auto microseconds = [repeats](auto& job) {
        const Stopwatch stopwatch;
        for (int i = 0; i < repeats; ++i) job();
        return stopwatch.Milliseconds() * 1000 / repeats;
    };
    const auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    std::vector<double> engineTimes;
    std::vector<double> floorTimes;
    for (auto _ : state) {
        engineTimes.push_back(microseconds(engine));
        floorTimes.push_back(microseconds(floor));
    }
    state.counters["engine_us"] = median(engineTimes);
    state.counters["floor_us"] = median(floorTimes);
    state.counters["ratio"] = median(engineTimes) / median(floorTimes);
    state.counters["ratio_allowed"] = allowedRatio;
}

}  // namespace flushpoint
