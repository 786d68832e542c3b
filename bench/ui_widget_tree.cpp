// How long the widget tree takes to lay out, to list for drawing, and to
// hit-test, for a screen stack the size of the game's (seven windows of
// panels holding labelled buttons).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/PlacedRect.h"

namespace {

using namespace Platform;
using namespace Platform::UI;

using Support::PlaceRect;

// `windows` canvases, each with 6 panels of `buttonsPerPanel` buttons with a label.
std::vector<Canvas*> BuildScreens(Scene& scene, int windows, int buttonsPerPanel) {
    std::vector<Canvas*> canvases;
    for (int w = 0; w < windows; ++w) {
        auto& canvas = scene.CreateObject("window " + std::to_string(w)).AddComponent<Canvas>();
        // Every window covers the same area, so a distinct order per canvas, 0 for the first and 6
        // for the seventh, settles how they stack.
        canvas.SetSortingOrder(w);
        canvases.push_back(&canvas);
        for (int p = 0; p < 6; ++p) {
            auto& panel = PlaceRect(scene, canvas.gameObject(), "panel", {20, 20 + 150.0f * p, 500, 140});
            panel.AddComponent<Image>();
            for (int b = 0; b < buttonsPerPanel; ++b) {
                // Rects are relative to their parent. Twelve buttons still fit the panel's width
                // of 500: the last starts at 5 + 40 * 11 = 445 and ends at 480, while a thirteenth
                // would end at 520.
                auto& button = PlaceRect(scene, panel, "button", {5 + 40.0f * b, 5, 35, 130});
                button.AddComponent<Image>();
                button.AddComponent<Button>();
                PlaceRect(scene, button, "label", {2, 2, 31, 20}).AddComponent<Text>().SetText("Buy");
            }
        }
    }
    // The pointers do not own the canvases, so they must not be used after the scene is gone.
    return canvases;
}

void LayoutOfEveryCanvas(benchmark::State& state) {
    Scene scene;
    const auto canvases = BuildScreens(scene, 7, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (Canvas* canvas : canvases) {
            // Nothing changes between iterations, so this times repeated passes over an unchanged
            // tree.
            canvas->UpdateLayout();
        }
    }
    state.counters["objects"] = static_cast<double>(scene.objectCount());
}
BENCHMARK(LayoutOfEveryCanvas)->Arg(4)->Arg(12);

void DrawOrderOfTheScene(benchmark::State& state) {
    Scene scene;
    BuildScreens(scene, 7, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CollectDrawOrder(scene));
    }
}
BENCHMARK(DrawOrderOfTheScene)->Arg(4)->Arg(12);

void TapHitTest(benchmark::State& state) {
    Scene scene;
    BuildScreens(scene, 7, static_cast<int>(state.range(0)));
    EventSystem events;
    for (auto _ : state) {
        // In the rects' coordinates the first button of the lowest panel spans x 25 to 60 and y 25
        // to 155, and its label ends at y 47. The point therefore lies on the button but off its
        // label, at the same place in all seven windows.
        benchmark::DoNotOptimize(events.Raycast(scene, {30, 100}));
    }
}
BENCHMARK(TapHitTest)->Arg(4)->Arg(12);

}  // namespace
