#pragma once

#include <string_view>

#include "framework/ui/elements/UIElement.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

namespace Common::Views {

// The warning shown when a tap cannot be paid. Its look, and how long it
// stays, are its template's.
class WarningUIElement : public Modules::UI::Elements::UIElement {
public:
    static constexpr std::string_view TYPE_TAG = "WarningUIElement";

    // The rectangle that places the warning; null when none is set or it is gone.
    Platform::UI::RectTransform* RectTransform() const { return rectTransform_.Get(); }

    // Template data, set when the element's object is built.
    void SetRectTransform(Platform::UI::RectTransform& rectTransform);

private:
    Platform::Handle<Platform::UI::RectTransform> rectTransform_;
};

}  // namespace Common::Views
