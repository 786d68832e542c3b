#pragma once

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/math/Vector.h"
#include "platform/ui/RectTransform.h"

namespace Support {

// A new object under `parent` whose UI rectangle is `area`, in pixels from the
// parent rectangle's lower-left corner (anchors and pivot at that corner): the
// one way the tests and benchmarks lay out the widget trees they build.
inline Platform::GameObject& PlaceRect(Platform::Scene& scene, Platform::GameObject& parent, std::string name,
                                       Platform::Rect area) {
    auto& object = scene.CreateObject(std::move(name), &parent.transform());
    auto& rect = Platform::UI::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({area.width, area.height});
    rect.SetAnchoredPosition({area.x, area.y});
    return object;
}

}  // namespace Support
