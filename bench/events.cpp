// Delivering an event: the platform's Event and the signal bus, each against a plain
// vector<std::function> walk over the same handlers, measured in the same run. The counter
// `x_baseline` is the time of the delivery over the time of the plain walk.
//
// The bus is given member functions (an object and a method), so its baseline holds
// std::functions of those same members bound to the same objects. Its second counter,
// `x_inlined_lambda`, compares it with lambdas whose body the compiler inlines into the
// std::function, which no runtime-given member function can match: that gap is one
// indirect call per handler.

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

using Handlers = std::vector<std::function<void(const TapSignal&)>>;

// Lambdas adding to `total`, `count` of them.
Handlers AddingLambdas(std::int64_t count, std::int64_t& total) {
    Handlers handlers;
    for (std::int64_t i = 0; i < count; ++i) {
        handlers.emplace_back([&total](const TapSignal& signal) { total += signal.amount; });
    }
    return handlers;
}

// Seconds for `rounds` walks over `handlers`.
double TimeWalk(std::int64_t rounds, const Handlers& handlers, const std::int64_t& observed) {
    const TapSignal signal;
    return Time(rounds, [&] {
        for (const auto& handler : handlers) {
            handler(signal);
        }
        benchmark::DoNotOptimize(observed);
    });
}

// Runs `deliver` as the benchmark, then times it and a plain walk over `baseline` for the
// same number of rounds, and reports the ratio as `counter`.
template <class Deliver>
void MeasureAgainstBaseline(benchmark::State& state, Deliver&& deliver, const Handlers& baseline,
                            const std::int64_t& observed, const char* counter = "x_baseline") {
    for (auto _ : state) {
        deliver();
    }
    const std::int64_t rounds = std::max<std::int64_t>(state.iterations(), 100000);
    const double plain = TimeWalk(rounds, baseline, observed);
    const double measured = Time(rounds, deliver);
    state.counters[counter] = measured / plain;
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
        AddingLambdas(state.range(0), total), total);
}
BENCHMARK(EventRaise)->Arg(1)->Arg(10);

void SignalBusFire(benchmark::State& state) {
    Platform::DI::SignalBus bus;
    bus.Declare<TapSignal>();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    Handlers sameMembers;
    for (Listener& listener : listeners) {
        bus.Subscribe(listener, &Listener::OnTap);
        sameMembers.emplace_back(std::bind_front(&Listener::OnTap, &listener));
    }
    const TapSignal signal;
    const auto fire = [&] {
        bus.Fire(signal);
        benchmark::DoNotOptimize(listeners.front().total);
    };
    MeasureAgainstBaseline(state, fire, sameMembers, listeners.front().total);
    std::int64_t total = 0;
    const double inlined = TimeWalk(100000, AddingLambdas(state.range(0), total), total);
    const double measured = Time(100000, fire);
    state.counters["x_inlined_lambda"] = measured / inlined;
}
BENCHMARK(SignalBusFire)->Arg(1)->Arg(10);

}  // namespace
