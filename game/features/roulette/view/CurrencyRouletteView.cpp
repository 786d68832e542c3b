/*
 * Passes a currency's icon and amount on to UI parts held by handle; each call resolves the handle
 * again and skips a part that is unset or gone.
 */
#include "game/features/roulette/view/CurrencyRouletteView.h"

#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace Roulette::View {

void CurrencyRouletteView::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* image = currencyImage_.Get()) {
        image->SetSprite(sprite);
    }
}

void CurrencyRouletteView::SetText(const std::string& text) {
    if (Platform::UI::RichText* label = currencyText_.Get()) {
        label->SetText(text);
    }
}

// Only a handle is stored, so the view neither owns the image nor prolongs its life.
void CurrencyRouletteView::SetCurrencyImage(Platform::UI::Image& image) {
    currencyImage_ = image.GetHandle<Platform::UI::Image>();
}

void CurrencyRouletteView::SetCurrencyTextLabel(Platform::UI::RichText& label) {
    currencyText_ = label.GetHandle<Platform::UI::RichText>();
}

}  // namespace Roulette::View
