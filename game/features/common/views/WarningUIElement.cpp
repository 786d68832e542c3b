#include "game/features/common/views/WarningUIElement.h"

namespace Common::Views {

void WarningUIElement::ReadFields(const Platform::ComponentData& data) {
    rectTransform_.Read(data, "RectTransform");
}

void WarningUIElement::OnCreated() {
    rectTransform_.Resolve(gameObject());
}

}  // namespace Common::Views
