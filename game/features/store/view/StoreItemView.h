#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplate.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Button;
class Image;
class RichText;
}  // namespace Platform::UI

namespace Store::View {

class StoreContentView;

// One card of the store: its description, its reward lines, and a purchase
// button that shows either the cost or the video sign.
class StoreItemView : public Platform::Component {
public:
    // Raised when the purchase button is clicked.
    Platform::Sink<> OnPurchaseButtonClicked() { return onPurchaseButtonClicked_; }

    // A new reward line, made from the line template under the content layout (after
    // the lines made before). Null when the card has no line template or layout.
    StoreContentView* CreateStoreContentView();

    // Writes `cost` followed by the inline sprite tag `spriteTag` into the cost text.
    void SetCostText(std::int32_t cost, std::string_view spriteTag);
    void SetDescriptionText(const std::string& text);
    // Shows the video sign and hides the cost text when `isEnabled`; the opposite otherwise.
    void EnableAdsIcon(bool isEnabled);

    Platform::UI::RichText* CostText() const { return costText_.Get(); }
    Platform::UI::RichText* DescriptionText() const { return descriptionText_.Get(); }
    Platform::UI::Button* PurchaseButton() const { return purchaseButton_.Get(); }
    Platform::UI::Image* AdsImage() const { return adsImage_.Get(); }
    Platform::Transform* ContentLayout() const;

    // Scene data, set when the card's object is built.
    void SetStoreContentViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> lineTemplate);
    void SetContentLayout(Platform::GameObject& layout);
    void SetCostTextLabel(Platform::UI::RichText& label);
    void SetDescriptionTextLabel(Platform::UI::RichText& label);
    void SetPurchaseButton(Platform::UI::Button& button);
    void SetAdsImage(Platform::UI::Image& image);

protected:
    // Listens to the purchase button's clicks from now on.
    void OnCreated() override;
    // Stops listening to them.
    void OnDestroyed() override;

private:
    void PurchaseButton_OnClick();

    Platform::Event<> onPurchaseButtonClicked_;
    std::shared_ptr<const Platform::ObjectTemplate> storeContentViewTemplate_;
    Platform::Handle<Platform::GameObject> contentLayout_;
    Platform::Handle<Platform::UI::RichText> costText_;
    Platform::Handle<Platform::UI::RichText> descriptionText_;
    Platform::Handle<Platform::UI::Button> purchaseButton_;
    Platform::Handle<Platform::UI::Image> adsImage_;
    Platform::Connection clickListener_;
};

}  // namespace Store::View
