#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace Platform::UI {

class Canvas;
class RectTransform;

// Something a canvas draws in its object's rectangle: an image or a label.
// Graphics are also what the pointer hits: a raycast target under the pointer
// takes the press for itself and the widgets above it, and hides what is below.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The colour's alpha alone (what a fade changes).
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The object's rectangle; null only if it was removed.
    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;

    // Active and enabled, under a canvas that is shown: it is drawn.
    bool IsShown() const;

protected:
    void OnCreated() override;
    // Takes the graphic's own values (colour, raycast target) from `source`.
    void CopyGraphicFrom(const Graphic& source);

private:
    Color color_{};
    bool raycastTarget_ = true;
};

}  // namespace Platform::UI
