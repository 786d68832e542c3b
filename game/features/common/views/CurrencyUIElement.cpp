#include "game/features/common/views/CurrencyUIElement.h"

#include "platform/assets/TemplateFields.h"

namespace Common::Views {

void CurrencyUIElement::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* image = renderer_.Get()) {
        image->SetSprite(sprite);
    }
}

void CurrencyUIElement::SetRenderer(Platform::UI::Image& renderer) {
    renderer_ = renderer.GetHandle<Platform::UI::Image>();
}

void CurrencyUIElement::ReadFields(const Platform::Serialization::Json& data) {
    Platform::TemplateFields::LinkComponent<Platform::UI::Image>(
        gameObject(), data, "renderer", [this](Platform::UI::Image& image) { SetRenderer(image); });
}

}  // namespace Common::Views
