#pragma once

#include <string_view>

#include "framework/ui/elements/UIElement.h"
#include "game/features/common/views/ComponentReference.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/ui/RectTransform.h"

namespace Common::Views {

// The warning shown when a tap cannot be paid. Its look, and how long it
// stays, are its template's.
class WarningUIElement : public Modules::UI::Elements::UIElement {
public:
    static constexpr std::string_view TYPE_TAG = "WarningUIElement";

    // The rectangle that places the warning; null when none is set or it is gone.
    Platform::UI::RectTransform* RectTransform() const { return rectTransform_.Get(); }

    // Reads "RectTransform", the path of the object whose rectangle places the
    // warning (default: the element's own object).
    void ReadFields(const Platform::ComponentData& data);

protected:
    void OnCreated() override;

private:
    ComponentReference<Platform::UI::RectTransform> rectTransform_{""};
};

}  // namespace Common::Views
