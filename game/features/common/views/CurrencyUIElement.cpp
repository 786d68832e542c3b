#include "game/features/common/views/CurrencyUIElement.h"

namespace Common::Views {

void CurrencyUIElement::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* image = renderer_.Get()) {
        image->SetSprite(sprite);
    }
}

void CurrencyUIElement::ReadFields(const Platform::ComponentData& data) {
    renderer_.Read(data, "renderer");
}

void CurrencyUIElement::OnCreated() {
    renderer_.Resolve(gameObject());
}

}  // namespace Common::Views
