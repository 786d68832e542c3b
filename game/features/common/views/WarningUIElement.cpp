/*
 * Stores the warning's rectangle as a handle, so the getter can report it gone.
 */
#include "game/features/common/views/WarningUIElement.h"

namespace Common::Views {

void WarningUIElement::SetRectTransform(Platform::UI::RectTransform& rectTransform) {
    rectTransform_ = rectTransform.GetHandle<Platform::UI::RectTransform>();
}

}  // namespace Common::Views
