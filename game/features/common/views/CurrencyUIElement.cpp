/*
 * Shows a sprite on a linked image and lets the icon be copied with its object. A copy starts
 * without a renderer, and CopyFrom gives it one.
 */
#include "game/features/common/views/CurrencyUIElement.h"

namespace Common::Views {

void CurrencyUIElement::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* image = renderer_.Get()) {
        image->SetSprite(sprite);
    }
}

std::shared_ptr<Platform::Component> CurrencyUIElement::NewOfSameClass() const {
    return std::make_shared<CurrencyUIElement>();
}

void CurrencyUIElement::CopyFrom(const Platform::Component& source, const Counterpart& counterpart) {
    // The cast is unchecked, so the source must be a CurrencyUIElement.
    const auto& icon = static_cast<const CurrencyUIElement&>(source);
    if (const Platform::UI::Image* renderer = icon.Renderer()) {
        // Taking the source's own handle instead would make SetImage on the copy change the
        // source's picture.
        if (Platform::Component* mine = counterpart(*renderer)) {
            if (auto* image = dynamic_cast<Platform::UI::Image*>(mine)) {
                SetRenderer(*image);
            }
        }
    }
}

void CurrencyUIElement::SetRenderer(Platform::UI::Image& renderer) {
    renderer_ = renderer.GetHandle<Platform::UI::Image>();
}

}  // namespace Common::Views
