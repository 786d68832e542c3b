// The wallet and the configuration lookups compare and hash keys on every tap; the
// mining step tests its tick every frame.
#include "framework/core/common/Key.h"
#include "framework/core/common/Tick.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <unordered_map>

namespace {

using Modules::Common::Key;

void KeyLookupInAMapOfConfiguredKeys(benchmark::State& state) {
    std::unordered_map<Key, int> configured;
    for (int group = 0; group < 2; ++group) {
        for (int index = 0; index < state.range(0); ++index) {
            configured.emplace(Key(group, index), index);
        }
    }
    int index = 0;
    for (auto _ : state) {
        const Key key(index & 1, (index >> 1) % static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(configured.find(key));
        ++index;
    }
}
BENCHMARK(KeyLookupInAMapOfConfiguredKeys)->Arg(4)->Arg(64);

void TickTestedOncePerFrame(benchmark::State& state) {
    Platform::Engine engine;
    engine.Step(1.0f / 60.0f);
    Modules::Common::Tick tick(1.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(static_cast<bool>(tick));
    }
}
BENCHMARK(TickTestedOncePerFrame);

}  // namespace
