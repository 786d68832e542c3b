// The whole game, headless: one frame without input, one frame with a tap on the
// character, and the start-up from an empty scene to the first opened state.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/core/gameplay/components/ClickComponent.h"
#include "game/core/scene/GameScene.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferences.h"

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
                .assetsFolder = AssetsFolder()};
    }

    Platform::Engine engine;
    Platform::MemoryPreferences preferences;
    Game::GameScene game;
};

void GameFrameWithoutInput(benchmark::State& state) {
    RunningGame running;
    for (auto _ : state) {
        running.engine.Step(kFrame);
    }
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
