#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace Platform {

// Something drawn in the world through the main camera: a sprite or a
// particle effect. Renderers are drawn by sorting order (higher later, on
// top), then farther ones (higher z) first, then in the scene's hierarchy
// order (see CollectFrameDrawOrder).
class WorldRenderer : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Active and enabled: it is drawn.
    bool IsShown() const { return isActiveAndEnabled() && !IsDestroying(); }

private:
    int sortingOrder_ = 0;
};

}  // namespace Platform
