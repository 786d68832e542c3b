// The whole game, headless: one frame without input, one frame with a tap on the
// character, a frame with a tap that is always paid while icons fly, and the start-up
// from an empty scene to the first opened state.
//
// This binary counts heap allocations (it replaces the global operator new): the idle
// frame reports `allocs_per_frame` (the mean), `allocs_worst_frame` (the frame of the
// once-a-second save) and `allocating_frames_per_s`. The paid tap reports `x_idle`, its
// time over that of an idle frame measured in the same run, and its `allocs_per_frame`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/core/scene/GameScene.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/links/RecordingLinks.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/share/ScriptedShareSheet.h"

namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// Counting allocator for this binary only: every allocation goes through these. They
// pair malloc with free themselves, which the compiler's new/delete pairing check
// cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path AssetsFolder() {
    return std::filesystem::path(ZINDARA_SOURCE_DIR) / "assets";
}

// A started game over an in-memory store.
struct RunningGame {
    RunningGame() : game(Services()) {
        engine.Step(kFrame);
        engine.Step(kFrame);
    }
    ~RunningGame() { Platform::Log::SetEnabled(true); }

    Game::GameSceneServices Services() {
        return {.engine = engine,
                .preferences = preferences,
                .adNetwork = std::make_shared<Platform::ScriptedAdNetwork>(),
                .audio = std::make_shared<Platform::RecordingAudioBackend>(),
                .links = std::make_shared<Platform::RecordingLinks>(),
                .shareSheet = std::make_shared<Platform::ScriptedShareSheet>(engine.queue()),
                .assetsFolder = AssetsFolder()};
    }

    Platform::Engine engine;
    Platform::MemoryPreferences preferences;
    Game::GameScene game;
};

using Clock = std::chrono::steady_clock;

// Seconds for `frames` idle frames of `running`.
double IdleSeconds(RunningGame& running, int frames) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        running.engine.Step(kFrame);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void GameFrameWithoutInput(benchmark::State& state) {
    RunningGame running;
    // Warm-up: the first seconds fill the pools and the lists to their working sizes.
    IdleSeconds(running, 300);
    std::uint64_t total = 0;
    std::uint64_t worst = 0;
    std::uint64_t allocatingFrames = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocations.load(std::memory_order_relaxed);
        running.engine.Step(kFrame);
        const std::uint64_t made = allocations.load(std::memory_order_relaxed) - before;
        total += made;
        worst = std::max(worst, made);
        allocatingFrames += made != 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(total) / static_cast<double>(frames);
    state.counters["allocs_worst_frame"] = static_cast<double>(worst);
    state.counters["allocating_frames_per_s"] =
        static_cast<double>(allocatingFrames) / (static_cast<double>(frames) * kFrame);
}
BENCHMARK(GameFrameWithoutInput);

void GameFrameWithATap(benchmark::State& state) {
    RunningGame running;
    Platform::GameObject* character = running.engine.scene().Find("Pobbel");
    auto* click = character != nullptr ? character->GetComponent<Gameplay::ClickComponent>() : nullptr;
    if (click == nullptr) {
        state.SkipWithError("the scene has no character to tap");
        return;
    }
    // The press arrives in the frame's input phase, as the host's input delivers it.
    running.engine.AddFrameHook(Platform::FramePhase::Input,
                                [click](float, float) { click->OnPointerDown({}); });
    for (auto _ : state) {
        running.engine.Step(kFrame);
    }
}
BENCHMARK(GameFrameWithATap);

// A tap every frame from a player who can always pay (energy far above what the taps
// take), once 100 flying icons are in the air; against idle frames of the same game.
void PaidTapFrame(benchmark::State& state) {
    RunningGame running;
    Platform::GameObject* character = running.engine.scene().Find("Pobbel");
    auto* click = character != nullptr ? character->GetComponent<Gameplay::ClickComponent>() : nullptr;
    auto& player = running.game.container().Resolve<Player::Managers::PlayerManager>();
    Player::Controllers::PlayerCurrencyController* wallet = nullptr;
    if (click == nullptr || !player.TryGetController(wallet)) {
        state.SkipWithError("the scene has no character to tap or no wallet");
        return;
    }
    const Modules::Common::Key energy{1, 0};
    Player::Controllers::PlayerCurrencyController::ResourceModelPtr model;
    wallet->TryAddResourceMax(energy, 1.0e7f, model);
    wallet->TryCeilResource(energy);
    bool tapping = false;
    running.engine.AddFrameHook(Platform::FramePhase::Input, [click, &tapping](float, float) {
        if (tapping) {
            click->OnPointerDown({});
        }
    });
    // Idle frames first, then enough taps for 100 icons in flight.
    IdleSeconds(running, 300);
    tapping = true;
    IdleSeconds(running, 100);
    const auto timeFrames = [&](int frames) { return IdleSeconds(running, frames) / frames; };
    const std::uint64_t before = allocations.load(std::memory_order_relaxed);
    std::uint64_t frames = 0;
    for (auto _ : state) {
        running.engine.Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations.load(std::memory_order_relaxed) - before) /
        static_cast<double>(frames);
    const double tap = timeFrames(600);
    tapping = false;
    IdleSeconds(running, 300);  // the icons land
    const double idle = timeFrames(600);
    state.counters["x_idle"] = tap / idle;
}
BENCHMARK(PaidTapFrame);

// From an empty scene to the frame in which the first states open (two frames).
void StartUpToTheFirstOpenedState(benchmark::State& state) {
    for (auto _ : state) {
        auto running = std::make_unique<RunningGame>();
        benchmark::DoNotOptimize(running.get());
        // Tearing the game down (saving) is not part of the start-up.
        state.PauseTiming();
        running.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpToTheFirstOpenedState)->Unit(benchmark::kMicrosecond);

}  // namespace
