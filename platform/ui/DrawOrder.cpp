/*
 * Builds the back-to-front list in three steps. FindLayers walks the hierarchy and notes each
 * canvas that starts a layer, the layers are then filtered and sorted, and CollectLayer walks each
 * remaining layer's subtree for enabled graphics. Both walks ask StartsLayer, so a nested canvas
 * that overrides the sorting is left out of the layer around it and drawn in its own.
 */
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <cstddef>

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI {
namespace {

struct Layer {
    Canvas* canvas;
    std::size_t hierarchyIndex;
};

bool StartsLayer(Canvas& canvas) {
    return &canvas.sortingCanvas() == &canvas;
}

// Walks the hierarchy depth first from the scene's roots, numbering objects in
// drawing order and noting every canvas that starts a layer.
void FindLayers(const Transform& node, std::size_t& index, std::vector<Layer>& layers) {
    const GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroying()) {
        return;
    }
    // Taken before the children are visited, so an object always numbers lower than its
    // descendants.
    const std::size_t own = index++;
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && StartsLayer(*canvas)) {
        layers.push_back({canvas, own});
    }
    for (const Transform* child : node.children()) {
        FindLayers(*child, index, layers);
    }
}

// Adds the shown graphics of one layer, leaving out nested layers and the
// subtrees of disabled canvases.
void CollectLayer(const Transform& node, Canvas& layer, std::vector<DrawnGraphic>& out) {
    const GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroying()) {
        return;
    }
    // A nested canvas that is enabled and starts no layer falls through: its graphics join this
    // layer.
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas != &layer) {
        if (!canvas->enabled() || StartsLayer(*canvas)) {
            return;
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            out.push_back({graphic, &layer});
        }
    }
    for (const Transform* child : node.children()) {
        CollectLayer(*child, layer, out);
    }
}

// Asks the root canvas, so a nested canvas ranks with its root whatever its own mode says.
int ModeRank(Canvas& canvas) {
    return canvas.rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
}

}  // namespace

std::vector<DrawnGraphic> CollectDrawOrder(const Scene& scene) {
    std::vector<Layer> layers;
    std::size_t index = 0;
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        const GameObject& object = scene.GetObjectAt(i);
        if (object.transform().parent() == nullptr) {
            FindLayers(object.transform(), index, layers);
        }
    }
    // FindLayers does not look at enabled(), and CollectLayer does not test the layer's own
    // canvas, so disabled ones must go here.
    std::erase_if(layers, [](const Layer& layer) { return !layer.canvas->IsShown(); });
    // Rank decides first: a world canvas with sorting order 5 still comes before an overlay canvas
    // with order 0.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        const int rankA = ModeRank(*a.canvas), rankB = ModeRank(*b.canvas);
        if (rankA != rankB)
            return rankA < rankB;
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) {
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        }
        return a.hierarchyIndex < b.hierarchyIndex;
    });

    std::vector<DrawnGraphic> result;
    for (const Layer& layer : layers) {
        CollectLayer(layer.canvas->transform(), *layer.canvas, result);
    }
    return result;
}

}  // namespace Platform::UI
