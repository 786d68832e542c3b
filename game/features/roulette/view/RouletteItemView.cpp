/*
 * Passes a slot's prize icon and amount on to UI parts held by handle, skipping a part that is
 * unset or gone.
 */
#include "game/features/roulette/view/RouletteItemView.h"

#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace Roulette::View {

void RouletteItemView::SetText(const std::string& text) {
    if (Platform::UI::RichText* label = text_.Get()) {
        label->SetText(text);
    }
}

void RouletteItemView::SetImage(const std::string& sprite) {
    if (Platform::UI::Image* image = currencyImage_.Get()) {
        image->SetSprite(sprite);
        // Set on each call, so a slot hidden by an empty name shows its icon again with the next
        // real one.
        image->SetEnabled(!sprite.empty());
    }
}

void RouletteItemView::SetCurrencyImage(Platform::UI::Image& image) {
    currencyImage_ = image.GetHandle<Platform::UI::Image>();
}

void RouletteItemView::SetTextLabel(Platform::UI::RichText& label) {
    text_ = label.GetHandle<Platform::UI::RichText>();
}

}  // namespace Roulette::View
