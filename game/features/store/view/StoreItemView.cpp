/*
 * Drives the scene parts of one store card and relays its button's clicks. The setters at the end
 * link the parts while the card is built; OnCreated then connects to the linked button, and a
 * click travels from there through PurchaseButton_OnClick to the card's own event. A part that was
 * not linked is skipped, so an incomplete card shows less instead of failing.
 */
#include "game/features/store/view/StoreItemView.h"

#include "game/features/store/view/StoreContentView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"

namespace Store::View {

StoreContentView* StoreItemView::CreateStoreContentView() {
    Platform::Transform* layout = ContentLayout();
    if (storeContentViewTemplate_ == nullptr || layout == nullptr) {
        return nullptr;
    }
    Platform::GameObject& line = gameObject().scene().Instantiate(*storeContentViewTemplate_, layout);
    return line.GetComponent<StoreContentView>();
}

void StoreItemView::SetCostText(std::int32_t cost, std::string_view spriteTag) {
    if (Platform::UI::RichText* label = costText_.Get()) {
        // The tag follows the number with no space: 250 with "<sprite name=coin>" gives
        // "250<sprite name=coin>".
        label->SetText(std::to_string(cost) + std::string(spriteTag));
    }
}

void StoreItemView::SetDescriptionText(const std::string& text) {
    if (Platform::UI::RichText* label = descriptionText_.Get()) {
        label->SetText(text);
    }
}

// The sign and the cost text are switched together, so that with both linked exactly one of them
// is active.
void StoreItemView::EnableAdsIcon(bool isEnabled) {
    if (Platform::UI::Image* image = adsImage_.Get()) {
        image->gameObject().SetActive(isEnabled);
    }
    if (Platform::UI::RichText* label = costText_.Get()) {
        label->gameObject().SetActive(!isEnabled);
    }
}

Platform::Transform* StoreItemView::ContentLayout() const {
    Platform::GameObject* layout = contentLayout_.Get();
    // An unset or vanished layout gives null, which CreateStoreContentView checks before making a
    // line.
    return layout != nullptr ? &layout->transform() : nullptr;
}

void StoreItemView::SetStoreContentViewTemplate(
    std::shared_ptr<const Platform::ObjectTemplate> lineTemplate) {
    storeContentViewTemplate_ = std::move(lineTemplate);
}

void StoreItemView::SetContentLayout(Platform::GameObject& layout) {
    contentLayout_ = layout.GetHandle();
}

void StoreItemView::SetCostTextLabel(Platform::UI::RichText& label) {
    costText_ = label.GetHandle<Platform::UI::RichText>();
}

void StoreItemView::SetDescriptionTextLabel(Platform::UI::RichText& label) {
    descriptionText_ = label.GetHandle<Platform::UI::RichText>();
}

void StoreItemView::SetPurchaseButton(Platform::UI::Button& button) {
    purchaseButton_ = button.GetHandle<Platform::UI::Button>();
}

void StoreItemView::SetAdsImage(Platform::UI::Image& image) {
    adsImage_ = image.GetHandle<Platform::UI::Image>();
}

void StoreItemView::OnCreated() {
    // The button has to be linked before this runs; one set later through SetPurchaseButton gets
    // no listener.
    if (Platform::UI::Button* button = purchaseButton_.Get()) {
        // Captures a handle instead of `this`, so a click handled after the card is gone finds
        // null and does nothing.
        clickListener_ = button->onClick.Connect([card = GetHandle<StoreItemView>()] {
            if (StoreItemView* view = card.Get()) {
                view->PurchaseButton_OnClick();
            }
        });
    }
}

void StoreItemView::OnDestroyed() {
    // Needed because the button is a separate object that may outlast the card and would otherwise
    // keep the listener.
    clickListener_.Disconnect();
}

void StoreItemView::PurchaseButton_OnClick() {
    onPurchaseButtonClicked_.Raise();
}

}  // namespace Store::View
