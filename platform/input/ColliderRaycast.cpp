/*
 * Finds the colliders under a world point, ordered topmost first, and hands a press to handlers.
 * DeliverColliderPointerDown takes just the front collider of that order, then climbs from its
 * object through the parents until one has a handler that can take the press. Colliders further
 * down the order are not tried, even when this climb finds nothing.
 */
#include "platform/input/ColliderRaycast.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/engine/FrameWork.h"
#include "platform/engine/Scene.h"
#include "platform/input/Collider.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {
namespace {

struct Candidate {
    Collider* collider;
    int sortingOrder;
    float z;
    // The object's index in the scene, which lists objects in creation order.
    std::size_t creation;
};

// The highest order among the object's renderers. The lowest int marks "no renderer" and becomes
// 0, whereas starting from 0 would wrongly raise an object whose only renderer has order -5.
int SortingOrderOf(const GameObject& object) {
    int order = std::numeric_limits<int>::min();
    for (const WorldRenderer* renderer : object.GetComponents<WorldRenderer>()) {
        order = std::max(order, renderer->sortingOrder());
    }
    return order == std::numeric_limits<int>::min() ? 0 : order;
}

bool Takes(const Component& component) {
    return component.isActiveAndEnabled() && !component.IsDestroying();
}

}  // namespace

std::vector<Collider*> OverlapPointAll(const Scene& scene, Vec2 worldPoint) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < scene.objectCount(); ++i) {
        GameObject& object = scene.GetObjectAt(i);
        if (object.IsDestroying() || !object.activeInHierarchy()) {
            continue;
        }
        for (Collider* collider : object.GetComponents<Collider>()) {
            if (Takes(*collider) && collider->OverlapPoint(worldPoint)) {
                candidates.push_back({collider, SortingOrderOf(object), object.transform().position().z, i});
            }
        }
    }
    // Higher sorting order comes first, then smaller z, then the later created object: with equal
    // orders, z 1 beats z 2. Colliders of one object tie on all three, and the stable sort keeps
    // them in component order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        if (a.z != b.z) {
            return a.z < b.z;
        }
        return a.creation > b.creation;
    });
    std::vector<Collider*> result;
    result.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        result.push_back(candidate.collider);
    }
    return result;
}

Collider* OverlapPoint(const Scene& scene, Vec2 worldPoint) {
    const std::vector<Collider*> all = OverlapPointAll(scene, worldPoint);
    return all.empty() ? nullptr : all.front();
}

bool DeliverColliderPointerDown(const Scene& scene, Vec2 worldPoint, Vec2 screenPoint) {
    Collider* collider = OverlapPoint(scene, worldPoint);
    if (collider == nullptr) {
        return false;
    }
    for (Transform* current = &collider->transform(); current != nullptr; current = current->parent()) {
        GameObject& object = current->gameObject();
        // Collected before any handler runs, so a handler component added during the calls does
        // not get this press.
        std::vector<UI::IPointerDownHandler*> handlers;
        for (UI::IPointerDownHandler* handler : object.GetComponents<UI::IPointerDownHandler>()) {
            if (Takes(*dynamic_cast<Component*>(handler))) {
                handlers.push_back(handler);
            }
        }
        if (handlers.empty()) {
            continue;
        }
        // Each handler is checked again before its call: an earlier one may have
        // disabled or destroyed it (destruction waits for the frame's end, so the
        // pointers stay good).
        bool delivered = false;
        for (UI::IPointerDownHandler* handler : handlers) {
            if (Component& component = *dynamic_cast<Component*>(handler); Takes(component)) {
                // A handler that throws ends only its own call: the tap goes on.
                RunFrameWork(typeid(component), [&] { handler->OnPointerDown({screenPoint, worldPoint}); });
                delivered = true;
            }
        }
        // The climb ends at this object, so handlers on its ancestors do not see the press.
        return delivered;
    }
    return false;
}

}  // namespace Platform
