#include "game/features/common/views/CurrencyUIElement.h"

namespace Common::Views {

void CurrencyUIElement::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* image = renderer_.Get()) {
        image->SetSprite(sprite);
    }
}

void CurrencyUIElement::SetRenderer(Platform::UI::Image& renderer) {
    renderer_ = renderer.GetHandle<Platform::UI::Image>();
}

}  // namespace Common::Views
