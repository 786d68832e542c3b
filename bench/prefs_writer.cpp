// The preferences store's background writer under a change every frame: a
// minute of 60 frames a second, each frame changing an entry, driven through
// the store's write pacing on an injected clock (a write takes 4 ms). The
// counters give the writes a second and the longest time a change waited to be
// on disk, for the store's settings and for a writer without the interval
// between writes (`interval_ms` 0, how the store wrote before).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/prefs/FilePreferences.h"
#include "platform/prefs/WritePacer.h"

namespace {

using namespace std::chrono_literals;
using Platform::WritePacer;
using Clock = WritePacer::Clock;

struct Outcome {
    int writes = 0;
    Clock::duration longestWait{};
};

Outcome SimulateMinute(std::chrono::milliseconds gather, std::chrono::milliseconds interval) {
    constexpr auto frame = std::chrono::microseconds(16'667);
    constexpr auto writeTakes = 4ms;
    Clock::time_point now{};
    WritePacer pacer(gather, interval, [&now] { return now; });
    Outcome outcome;
    Clock::time_point oldestUnwritten{};
    bool unwritten = false;
    while (now < Clock::time_point{} + 60s) {
        pacer.Changed();
        if (!unwritten) {
            unwritten = true;
            oldestUnwritten = now;
        }
        if (pacer.Due()) {
            pacer.WriteStarted();
            ++outcome.writes;
            now += writeTakes;
            outcome.longestWait = std::max(outcome.longestWait, now - oldestUnwritten);
            unwritten = false;
        }
        now += frame;
    }
    return outcome;
}

void BM_PrefsWriterUnderAChangeEveryFrame(benchmark::State& state) {
    const Platform::FilePreferencesOptions settings;
    const auto interval = std::chrono::milliseconds(state.range(0) != 0 ? settings.writeInterval : 0ms);
    Outcome outcome;
    for (auto _ : state) {
        outcome = SimulateMinute(settings.writeDelay, interval);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["interval_ms"] = static_cast<double>(interval.count());
    state.counters["writes_per_second"] = outcome.writes / 60.0;
    state.counters["longest_wait_ms"] =
        std::chrono::duration<double, std::milli>(outcome.longestWait).count();
}
BENCHMARK(BM_PrefsWriterUnderAChangeEveryFrame)->Arg(1)->Arg(0);

}  // namespace
