/*
 * Decides whether a widget reacts to input: its own state comes first, then the nearest Canvas at
 * or above it settles the matter, and without one the answer is no.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform::UI {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) {
        return false;
    }
    for (const Transform* current = &transform(); current != nullptr; current = current->parent()) {
        if (const auto* canvas = current->gameObject().GetComponent<Canvas>()) {
            return canvas->IsShown();
        }
    }
    return false;
}

}  // namespace Platform::UI
