#include <benchmark/benchmark.h>

#include "playtest/HeadlessGame.h"

namespace flushpoint {

namespace {

constexpr int kComponents = 10'000;

class Counter : public Component {
public:
    void EachFrame() override { ++_frames; }

private:
    int _frames = 0;
};

struct BareStep {
    virtual ~BareStep() = default;
    virtual void EachFrame() = 0;
};

struct BareCounter : BareStep {
    void EachFrame() override { ++frames; }

    int frames = 0;
};

void Frame_Engine(benchmark::State& state) {
    Stage stage(HeadlessGame::SharedContent(), {});
    for (int i = 0; i < kComponents; ++i) stage.GetWorld().CreateObject("Counter").Add<Counter>();
    stage.Run(0.1f);
    for (auto _ : state) stage.Step();
}
BENCHMARK(Frame_Engine);

void Frame_Floor(benchmark::State& state) {
    std::vector<std::unique_ptr<BareStep>> counters;
    for (int i = 0; i < kComponents; ++i) counters.push_back(std::make_unique<BareCounter>());
    for (auto _ : state) {
        for (const auto& counter : counters) counter->EachFrame();
    }
}
BENCHMARK(Frame_Floor);

}  // namespace

}  // namespace flushpoint
