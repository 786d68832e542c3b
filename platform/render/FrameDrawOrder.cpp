/*
 * Merges two ordered lists into one frame: world renderers, sorted here, and UI graphics, kept in
 * the order the UI gives them. Before each graphic, the world renderers that belong beneath it are
 * emitted; a shared index only moves forward, so each renderer appears exactly once.
 */
#include "platform/render/FrameDrawOrder.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/Scene.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

void CollectWorld(const Transform& node, std::vector<WorldRenderer*>& out) {
    const GameObject& object = node.gameObject();
    // Returning here drops the whole subtree, so an inactive or dying parent hides its children
    // too.
    if (!object.activeSelf() || object.IsDestroying()) {
        return;
    }
    for (WorldRenderer* renderer : object.GetComponents<WorldRenderer>()) {
        if (renderer->IsShown()) {
            out.push_back(renderer);
        }
    }
    for (const Transform* child : node.children()) {
        CollectWorld(*child, out);
    }
}

std::vector<WorldRenderer*> WorldDrawOrder(const Scene& scene) {
    std::vector<WorldRenderer*> renderers;
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        const GameObject& object = scene.GetObjectAt(i);
        // The walk starts at roots only, since the recursion reaches the children; starting at a
        // child as well would list its renderers twice.
        if (object.transform().parent() == nullptr) {
            CollectWorld(object.transform(), renderers);
        }
    }
    // Within one sorting order the larger z goes first, so z 5 precedes z 1. Full ties keep the
    // order of the scene walk, which an unstable sort could change.
    std::stable_sort(renderers.begin(), renderers.end(), [](const WorldRenderer* a, const WorldRenderer* b) {
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        return a->transform().position().z > b->transform().position().z;
    });
    return renderers;
}

}  // namespace

std::vector<FrameDrawItem> CollectFrameDrawOrder(const Scene& scene) {
    const std::vector<WorldRenderer*> world = WorldDrawOrder(scene);
    const std::vector<UI::DrawnGraphic> graphics = UI::CollectDrawOrder(scene);

    std::vector<FrameDrawItem> items;
    items.reserve(world.size() + graphics.size());
    std::size_t nextWorld = 0;
    auto emitWorldUpTo = [&](auto isBefore) {
        while (nextWorld < world.size() && isBefore(*world[nextWorld])) {
            items.push_back({world[nextWorld++], {}});
        }
    };
    for (const UI::DrawnGraphic& graphic : graphics) {
        UI::Canvas& canvas = *graphic.canvas;
        // The root canvas's mode decides, and an overlay goes over the whole world: all remaining
        // renderers are emitted first, whatever their sorting order.
        if (canvas.rootCanvas().renderMode() == UI::RenderMode::ScreenSpaceOverlay) {
            emitWorldUpTo([](const WorldRenderer&) { return true; });
        } else {
            emitWorldUpTo([&](const WorldRenderer& renderer) {
                // On a tie the world goes beneath the canvas. Renderers of order 0, 2 and 5
                // against a canvas of order 2 emit 0 and 2 now and leave 5 for later.
                return renderer.sortingOrder() <= canvas.sortingOrder();
            });
        }
        items.push_back({nullptr, graphic});
    }
    // Emits the renderers that sort above the last graphic, or the entire world when there are no
    // graphics.
    emitWorldUpTo([](const WorldRenderer&) { return true; });
    return items;
}

}  // namespace Platform
