/*
 * Finds a graphic's rectangle on its own object and its canvas by climbing the parents, and counts
 * it as shown only under a shown canvas.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    for (const Transform* current = &transform(); current != nullptr; current = current->parent()) {
        if (auto* found = current->gameObject().GetComponent<Canvas>()) {
            return found;
        }
    }
    return nullptr;
}

bool Graphic::IsShown() const {
    const Canvas* owner = canvas();
    return isActiveAndEnabled() && owner != nullptr && owner->IsShown();
}

void Graphic::CopyGraphicFrom(const Graphic& source) {
    color_ = source.color_;
    raycastTarget_ = source.raycastTarget_;
}

void Graphic::OnCreated() {
    // The raycast skips graphics without a rectangle, so one is asked for at creation.
    RectTransform::Ensure(gameObject());
}

}  // namespace Platform::UI
