// One per-frame pass of the loop manager over 1, 100 and 10,000 updatables, against a
// bare loop of virtual calls over the same objects measured in the same run. The counter
// `x_baseline` is the time of the pass over the time of the bare loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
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

// A second class in the list, so that the calls cannot be devirtualised.
class OtherCountingUpdatable final : public CountingUpdatable {
public:
    void Update(float deltaTime) override { CountingUpdatable::Update(deltaTime * 0.5f); }
};

using Clock = std::chrono::steady_clock;

template <class Pass>
double Seconds(std::int64_t rounds, Pass&& pass) {
    const auto start = Clock::now();
    for (std::int64_t i = 0; i < rounds; ++i) {
        pass();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void PerFramePass(benchmark::State& state) {
    Platform::Engine engine;
    auto& loop = engine.scene().CreateObject("Loop").AddComponent<BenchLoopManager>();
    std::vector<std::unique_ptr<CountingUpdatable>> updatables;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        updatables.push_back(i % 2 == 0 ? std::make_unique<CountingUpdatable>()
                                        : std::make_unique<OtherCountingUpdatable>());
        loop.Add(*updatables.back());
    }
    engine.Step(1.0f / 60.0f);

    const auto pass = [&] {
        loop.RunPerFramePass();
        benchmark::ClobberMemory();
    };
    for (auto _ : state) {
        pass();
    }

    // The bare loop: the same objects through their base pointers, one delta for all.
    std::vector<Modules::Loop::IUpdatable*> bare;
    for (const auto& updatable : updatables) {
        bare.push_back(updatable.get());
    }
    float delta = 1.0f / 60.0f;
    benchmark::DoNotOptimize(delta);
    const auto bareLoop = [&] {
        for (Modules::Loop::IUpdatable* entry : bare) {
            entry->Update(delta);
        }
        benchmark::ClobberMemory();
    };
    const std::int64_t rounds = std::max<std::int64_t>(state.iterations(), 1000000 / state.range(0));
    const double plain = Seconds(rounds, bareLoop);
    const double measured = Seconds(rounds, pass);
    state.counters["x_baseline"] = measured / plain;

    const auto entries = static_cast<double>(updatables.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["time_per_entry"] = benchmark::Counter(
        entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(PerFramePass)->Arg(1)->Arg(100)->Arg(10000);

}  // namespace
