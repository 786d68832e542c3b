/*
 * Places a fading text, read from the configuration, over a HUD button, using the HUD window's
 * controller and the elements manager that Construct stores.
 */
#include "game/features/alerts/controllers/ComingSoonAlertController.h"

#include "game/features/common/views/FadingTextUIElement.h"
#include "platform/serialization/JsonDocument.h"

namespace Alerts::Controllers {

void ComingSoonAlertController::Construct(HUD::Managers::HUDManager& hudManager,
                                          Modules::UI::Elements::UIElementsManager& uiElementsManager) {
    hudManager.TryGetController(hudWindowController_);
    uiElementsManager_ = &uiElementsManager;
}

std::unique_ptr<AlertController> ComingSoonAlertController::Clone() const {
    auto copy = std::make_unique<ComingSoonAlertController>();
    // Only the message is copied; the copy's two pointers start null, for its own Construct to
    // fill.
    copy->text_ = text_;
    return copy;
}

void ComingSoonAlertController::ReadFields(const Platform::Serialization::Json& data) {
    Platform::Serialization::ReadMember(data, "text", text_);
}

void ComingSoonAlertController::WindowOnSettingsButtonClicked() {
    // The window is asked for at each call, and a missing controller, window, button or elements
    // manager ends the call before an element is made.
    HUD::Windows::HUDWindow* window =
        hudWindowController_ != nullptr ? hudWindowController_->Window() : nullptr;
    Platform::Transform* target = window != nullptr ? window->AirdropButtonTransform() : nullptr;
    if (target == nullptr || uiElementsManager_ == nullptr) {
        return;
    }
    auto& element = uiElementsManager_->GetElement<Common::Views::FadingTextUIElement>();
    element.SetText(text_);
    element.Place(*target);
}

}  // namespace Alerts::Controllers
