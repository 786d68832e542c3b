#include "game/features/common/views/WarningUIElement.h"

#include "platform/assets/TemplateFields.h"

namespace Common::Views {

void WarningUIElement::SetRectTransform(Platform::UI::RectTransform& rectTransform) {
    rectTransform_ = rectTransform.GetHandle<Platform::UI::RectTransform>();
}

void WarningUIElement::ReadFields(const Platform::Serialization::Json& data) {
    Platform::TemplateFields::LinkComponent<Platform::UI::RectTransform>(
        gameObject(), data, "RectTransform",
        [this](Platform::UI::RectTransform& rectTransform) { SetRectTransform(rectTransform); });
}

}  // namespace Common::Views
