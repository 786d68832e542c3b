/*
 * Writes a reward's icon and amount into the linked scene parts, skipping a part whose handle
 * gives null, so a line built without an icon or a label still works.
 */
#include "game/features/store/view/StoreContentView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace Store::View {

void StoreContentView::SetIconImage(const std::string& sprite) {
    if (Platform::UI::Image* image = iconImage_.Get()) {
        image->SetSprite(sprite);
        // Set on every call, so a line hidden by an empty name reappears with the next non-empty
        // one.
        image->gameObject().SetActive(!sprite.empty());
    }
}

void StoreContentView::SetAmountText(const std::string& text) {
    if (Platform::UI::RichText* label = amountText_.Get()) {
        label->SetText(text);
    }
}

void StoreContentView::SetIconImageComponent(Platform::UI::Image& image) {
    iconImage_ = image.GetHandle<Platform::UI::Image>();
}

void StoreContentView::SetAmountTextLabel(Platform::UI::RichText& label) {
    amountText_ = label.GetHandle<Platform::UI::RichText>();
}

}  // namespace Store::View
