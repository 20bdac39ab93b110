#include "Comparison.h"

namespace flushpoint {

namespace {

constexpr int kComponents = 10'000;

struct BareStep {
    virtual ~BareStep() = default;
    virtual void EachFrame() = 0;
};

template <class Base>
class Counter : public Base {
public:
    void EachFrame() override { ++_frames; }

private:
    int _frames = 0;
};

/// Against a bare loop of virtual calls.
void FrameOf10000Components(benchmark::State& state) {
    BenchScene scene("children: {}");
    for (int i = 0; i < kComponents; ++i) scene.GetWorld().CreateObject("Counter").Add<Counter<Component>>();
    std::vector<std::unique_ptr<BareStep>> bare;
    bare.reserve(kComponents);
    for (int i = 0; i < kComponents; ++i) bare.push_back(std::make_unique<Counter<BareStep>>());

    // Hidden from the compiler, which would otherwise inline the only override and make no virtual calls at all.
    auto method = &BareStep::EachFrame;
    benchmark::DoNotOptimize(method);
    const auto callAll = [&bare, method] {
        for (const auto& step : bare) (*step.*method)();
    };
    Compare(
        state, 3, [&scene] { scene.Step(); }, callAll, 10);
}
BENCHMARK(FrameOf10000Components);

}  // namespace

}  // namespace flushpoint
