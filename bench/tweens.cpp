// One frame's step of the tween driver and of tap particles, the two pieces a tap adds
// to every frame while its effects play:
// - 100 float tweens handing their value to a plain setter (the driver's own cost);
// - 100 float tweens linked to scene objects under a moving parent, each setter placing
//   its object in world space, as a flying icon does;
// - the particles of the bursts alive during a run of taps (one burst of 14 a frame,
//   each living 0.6 s: 36 bursts, about 500 particles), stepped by the engine's frame.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleEffect.h"
#include "platform/tween/TweenDriver.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTweens = 100;
// Long enough that no tween ends while the benchmark runs.
constexpr float kLongFlight = 1.0e7f;

void DriverWithFloatTweens(benchmark::State& state) {
    Platform::Tweening::TweenDriver driver;
    std::array<float, kTweens> values{};
    for (float& value : values) {
        driver.Float(0.0f, 1.0f, kLongFlight, [&value](float t) { value = t; });
    }
    for (auto _ : state) {
        driver.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(DriverWithFloatTweens);

void DriverWithLinkedObjectMoves(benchmark::State& state) {
    Platform::Engine engine;
    Platform::Tweening::TweenDriver driver;
    Platform::Scene& scene = engine.scene();
    Platform::Transform& window = scene.CreateObject("window").transform();
    window.SetPosition({10.0f, 20.0f, 0.0f});
    const Platform::Vec3 end{300.0f, 500.0f, 0.0f};
    for (int i = 0; i < kTweens; ++i) {
        Platform::GameObject& icon = scene.CreateObject("icon", &window);
        const Platform::Handle<Platform::GameObject> self = icon.GetHandle();
        driver
            .Float(0.0f, 1.0f, kLongFlight,
                   [self, end](float t) {
                       if (Platform::GameObject* flying = self.Get()) {
                           flying->transform().SetPosition(end * t);
                       }
                   })
            .SetLink(icon);
    }
    for (auto _ : state) {
        // The parent moves a little each frame, so every placement goes through a fresh world.
        window.SetLocalPosition(window.localPosition() + Platform::Vec3{0.001f, 0.0f, 0.0f});
        driver.Update(kFrame, kFrame);
    }
}
BENCHMARK(DriverWithLinkedObjectMoves);

void TapParticleBursts(benchmark::State& state) {
    Platform::Engine engine;
    Platform::Scene& scene = engine.scene();
    std::vector<Platform::ParticleEffect*> effects;
    for (int i = 0; i < 36; ++i) {
        auto& effect = scene.CreateObject("burst").AddComponent<Platform::ParticleEffect>();
        Platform::ParticleBurst burst;
        burst.count = 14;
        burst.lifetime = kLongFlight;
        burst.size = 0.4f;
        effect.SetBurst(burst);
        effect.SetPlayOnStart(false);
        effect.Play();
        effects.push_back(&effect);
    }
    for (auto _ : state) {
        for (Platform::ParticleEffect* effect : effects) {
            effect->Simulate(kFrame);
        }
        benchmark::DoNotOptimize(effects.front()->particles().data());
    }
}
BENCHMARK(TapParticleBursts);

}  // namespace
