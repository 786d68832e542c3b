// One per-frame pass of the loop manager over 1, 100 and 10,000 updatables.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "framework/core/loop/IUpdatable.h"
#include "framework/core/loop/LoopManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Lets the benchmark run the per-frame pass without the rest of the frame.
class BenchLoopManager : public Modules::Loop::LoopManager {
public:
    void RunPerFramePass() { OnUpdate(); }
};

class CountingUpdatable : public Modules::Loop::IUpdatable {
public:
    void Update(float deltaTime) override {
        ++calls_;
        seconds_ += deltaTime;
    }

private:
    std::uint64_t calls_ = 0;
    float seconds_ = 0.0f;
};

void PerFramePass(benchmark::State& state) {
    Platform::Engine engine;
    auto& loop = engine.scene().CreateObject("Loop").AddComponent<BenchLoopManager>();
    std::vector<CountingUpdatable> updatables(static_cast<std::size_t>(state.range(0)));
    for (auto& updatable : updatables) {
        loop.Add(updatable);
    }
    engine.Step(1.0f / 60.0f);

    for (auto _ : state) {
        loop.RunPerFramePass();
        benchmark::ClobberMemory();
    }

    const auto entries = static_cast<double>(updatables.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["time_per_entry"] = benchmark::Counter(
        entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(PerFramePass)->Arg(1)->Arg(100)->Arg(10000);

}  // namespace
