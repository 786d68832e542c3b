// Delivering an event: the platform's Event and the signal bus, each against a plain
// vector<std::function> walk with as many handlers, measured in the same run. The counter
// `x_baseline` is the time of the delivery over the time of the plain walk.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/SignalBus.h"

namespace {

using Clock = std::chrono::steady_clock;

struct TapSignal {
    std::int64_t amount = 1;
};

struct Listener {
    std::int64_t total = 0;
    void OnTap(const TapSignal& signal) { total += signal.amount; }
};

// Seconds for `rounds` calls of `deliver`.
template <class Deliver>
double Time(std::int64_t rounds, Deliver&& deliver) {
    const auto start = Clock::now();
    for (std::int64_t i = 0; i < rounds; ++i) {
        deliver();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `deliver` as the benchmark, then times it and the plain walk over `handlers` for the
// same number of rounds, and reports the ratio.
template <class Deliver>
void MeasureAgainstBaseline(benchmark::State& state, Deliver&& deliver, std::int64_t& total) {
    std::vector<std::function<void(const TapSignal&)>> baseline;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        baseline.emplace_back([&total](const TapSignal& signal) { total += signal.amount; });
    }
    const TapSignal signal;
    const auto walk = [&] {
        for (const auto& handler : baseline) {
            handler(signal);
        }
        benchmark::DoNotOptimize(total);
    };
    for (auto _ : state) {
        deliver();
    }
    const std::int64_t rounds = std::max<std::int64_t>(state.iterations(), 100000);
    const double plain = Time(rounds, walk);
    const double measured = Time(rounds, deliver);
    state.counters["x_baseline"] = measured / plain;
}

void EventRaise(benchmark::State& state) {
    Platform::Event<const TapSignal&> event;
    std::int64_t total = 0;
    std::vector<Platform::Connection> connections;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        connections.push_back(event.Connect([&total](const TapSignal& signal) { total += signal.amount; }));
    }
    const TapSignal signal;
    MeasureAgainstBaseline(
        state,
        [&] {
            event.Raise(signal);
            benchmark::DoNotOptimize(total);
        },
        total);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(10);

void SignalBusFire(benchmark::State& state) {
    Platform::DI::SignalBus bus;
    bus.Declare<TapSignal>();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& listener : listeners) {
        bus.Subscribe(listener, &Listener::OnTap);
    }
    std::int64_t total = 0;
    const TapSignal signal;
    MeasureAgainstBaseline(
        state,
        [&] {
            bus.Fire(signal);
            benchmark::DoNotOptimize(listeners.front().total);
        },
        total);
}
BENCHMARK(SignalBusFire)->Arg(1)->Arg(10);

}  // namespace
