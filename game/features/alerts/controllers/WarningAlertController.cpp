/*
 * Answers a failed currency signal with a warning element placed by the configured anchors, pivot
 * and position. The callback gets the element from the elements manager and keeps a handle to it,
 * and Warning() resolves that handle to decide whether one is still up. Construct has to run
 * before Initialize, and a copy made by Clone carries only the layout values.
 */
#include "game/features/alerts/controllers/WarningAlertController.h"

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/ui/RectTransform.h"

namespace Alerts::Controllers {

void WarningAlertController::Construct(HUD::Managers::MiningManager& miningManager,
                                       Modules::Signals::SignalsManager& signalsManager,
                                       Modules::UI::Elements::UIElementsManager& uiElementsManager) {
    miningManager.TryGetController(miningWindowController_);
    signalsManager_ = &signalsManager;
    uiElementsManager_ = &uiElementsManager;
}

void WarningAlertController::Initialize() {
    signalsManager_->Subscribe<Gameplay::CurrencySignal>(*this, &WarningAlertController::Callback);
}

void WarningAlertController::Dispose() {
    signalsManager_->Unsubscribe<Gameplay::CurrencySignal>(*this, &WarningAlertController::Callback);
}

std::unique_ptr<AlertController> WarningAlertController::Clone() const {
    auto copy = std::make_unique<WarningAlertController>();
    copy->anchor_ = anchor_;
    copy->pivot_ = pivot_;
    copy->anchoredPosition_ = anchoredPosition_;
    return copy;
}

void WarningAlertController::ReadFields(const Platform::Serialization::Json& data) {
    Platform::Serialization::ReadMember(data, "anchor", anchor_);
    Platform::Serialization::ReadMember(data, "pivot", pivot_);
    Platform::Serialization::ReadMember(data, "anchoredPosition", anchoredPosition_);
}

Common::Views::WarningUIElement* WarningAlertController::Warning() const {
    Common::Views::WarningUIElement* warning = warningUIElement_.Get();
    // An element already marked for destruction counts as gone, so a new warning can be shown
    // without waiting for the old object to disappear.
    return warning != nullptr && !warning->gameObject().IsDestroying() ? warning : nullptr;
}

void WarningAlertController::Callback(const Gameplay::CurrencySignal& signal) {
    if (signal.success || Warning() != nullptr) {
        return;
    }
    Common::Views::WarningUIElement* warning = nullptr;
    try {
        warning = &uiElementsManager_->GetElement<Common::Views::WarningUIElement>();
    } catch (const Modules::UI::Elements::ElementSetUpError& error) {
        Platform::Log::Error(std::string("The warning cannot be shown: ") + error.what());
        return;
    }
    // Stored before the layout step, so an element without a rect is still remembered and still
    // holds back a second warning.
    warningUIElement_ = warning->GetHandle<Common::Views::WarningUIElement>();
    if (Platform::UI::RectTransform* rect = warning->RectTransform()) {
        rect->SetPivot(pivot_);
        // Both anchors come from one vector: {0, 0.5, 1, 0.5} gives a minimum of (0, 0.5) and a
        // maximum of (1, 0.5).
        rect->SetAnchorMin({anchor_.x, anchor_.y});
        rect->SetAnchorMax({anchor_.z, anchor_.w});
        rect->SetAnchoredPosition(anchoredPosition_);
    }
}

void WarningAlertController::Window_OnShopButtonClicked() {
    if (Common::Views::WarningUIElement* warning = Warning()) {
        warning->gameObject().scene().Destroy(warning->gameObject());
    }
    // Dropping the handle makes Warning() return null at once, whatever state the destroyed object
    // is in.
    warningUIElement_ = {};
}

}  // namespace Alerts::Controllers
