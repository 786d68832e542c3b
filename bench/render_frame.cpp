// How long the renderer takes to draw one frame offscreen (SDL's software
// renderer into a 540 x 960 picture): a home screen's worth of widgets (a
// header with rich-text counters, panels of labelled buttons with icons,
// filled progress bars) over a world with the character and a burst of
// particles. The software renderer is the slowest SDL has: a window's
// accelerated renderer draws the same calls faster.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FontFiles.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SceneRenderer.h"
#include "platform/render/sdl/SoftwareTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/PlacedRect.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

const char* const kSprites = ZINDARA_SOURCE_DIR "/assets/sprites";

using Support::PlaceRect;

struct HomeScreen {
    RichText* coins = nullptr;
    Image* progress = nullptr;
};

// The character and a burst in the world; a header, `panels` panels of four
// buttons each, and two progress bars on an overlay canvas.
HomeScreen Build(Scene& scene, int panels) {
    HomeScreen screen;
    scene.CreateObject("Main Camera").AddComponent<Camera>();
    auto& character = scene.CreateObject("pobbel");
    auto& sprite = character.AddComponent<SpriteRenderer>();
    sprite.SetSprite("pobbel");
    sprite.SetSize({3, 3});
    auto& burst = scene.CreateObject("burst").AddComponent<ParticleEffect>();
    ParticleBurst look;
    look.count = 20;
    look.lifetime = 1e6f;
    look.sprite = "particle";
    burst.SetBurst(look);

    auto& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
    auto& header = PlaceRect(scene, canvas.gameObject(), "header", {0, 860, 540, 100});
    header.AddComponent<Image>().SetSprite("panel");
    screen.coins = &PlaceRect(scene, header, "coins", {10, 10, 250, 80}).AddComponent<RichText>();
    screen.coins->SetText("<sprite name=coin> 1200  <sprite name=energy> 35/50");
    PlaceRect(scene, header, "name", {280, 10, 250, 80})
        .AddComponent<Text>()
        .SetText("Level 7 <b>pobbel</b>");
    for (int p = 0; p < panels; ++p) {
        auto& panel = PlaceRect(scene, canvas.gameObject(), "panel", {20, 20 + 105.0f * p, 500, 100});
        panel.AddComponent<Image>().SetSprite("panel");
        for (int b = 0; b < 4; ++b) {
            auto& button = PlaceRect(scene, panel, "button", {10 + 122.0f * b, 10, 112, 80});
            button.AddComponent<Image>().SetSprite("button");
            button.AddComponent<Button>();
            auto& label = PlaceRect(scene, button, "label", {4, 4, 104, 72}).AddComponent<RichText>();
            label.SetText("<sprite name=coin> " + std::to_string(100 * (b + 1)));
            label.SetFontSize(20);
            label.SetAlignment(TextAlignment::Center);
        }
    }
    for (int bar = 0; bar < 2; ++bar) {
        auto& progress = PlaceRect(scene, canvas.gameObject(), "progress", {20, 800 - 40.0f * bar, 500, 30});
        auto& image = progress.AddComponent<Image>();
        image.SetSprite("panel");
        image.SetType(ImageType::Filled);
        image.SetFillMethod(bar == 0 ? FillMethod::Horizontal : FillMethod::Radial360);
        image.SetFillAmount(0.6f);
        screen.progress = &image;
    }
    return screen;
}

struct Bench {
    Bench()
        : target(Screen::kDefaultWidth, Screen::kDefaultHeight),
          renderer(target.renderer(), {kSprites, FindDejaVuSans()}) {
        Screen::Reset();
    }
    Engine engine;
    Sdl::SoftwareTarget target;
    Sdl::SceneRenderer renderer;
};

// The same frame again and again: every text texture is reused.
void DrawOneFrameOfAWidgetTree(benchmark::State& state) {
    Bench bench;
    Build(bench.engine.scene(), static_cast<int>(state.range(0)));
    bench.engine.Step(1.0f / 60.0f);
    bench.renderer.Draw(bench.engine.scene());
    for (auto _ : state) {
        bench.renderer.Draw(bench.engine.scene());
    }
    state.counters["objects"] = static_cast<double>(bench.engine.scene().objectCount());
}
BENCHMARK(DrawOneFrameOfAWidgetTree)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

// A frame whose counter and progress change every time, stepped and drawn:
// the layout pass, one new text texture and the fill's geometry per frame.
void StepAndDrawAChangingFrame(benchmark::State& state) {
    Bench bench;
    HomeScreen screen = Build(bench.engine.scene(), static_cast<int>(state.range(0)));
    int coins = 0;
    for (auto _ : state) {
        screen.coins->SetText("<sprite name=coin> " + std::to_string(++coins));
        screen.progress->SetFillAmount(static_cast<float>(coins % 100) / 100.0f);
        bench.engine.Step(1.0f / 60.0f);
        bench.renderer.Draw(bench.engine.scene());
    }
}
BENCHMARK(StepAndDrawAChangingFrame)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace
