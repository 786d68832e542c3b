#include "game/features/alerts/controllers/WarningAlertController.h"

#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/Field.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/ui/RectTransform.h"

namespace Alerts::Controllers {
namespace {

struct Vec2Record {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"x", &Vec2Record::x}, Field{"y", &Vec2Record::y}};
    }
};

// Reads the member `name` into `field`; a missing coordinate keeps its value.
void ReadVector(const Platform::Serialization::Json& data, std::string_view name, Platform::Vec2& field) {
    Vec2Record record{field.x, field.y};
    Platform::Serialization::ReadMember(data, name, record);
    field = {record.x, record.y};
}

struct Vec4Record {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr auto Fields() {
        using Platform::Serialization::Field;
        return std::tuple{Field{"x", &Vec4Record::x}, Field{"y", &Vec4Record::y}, Field{"z", &Vec4Record::z},
                          Field{"w", &Vec4Record::w}};
    }
};

}  // namespace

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
    Vec4Record anchor{anchor_.x, anchor_.y, anchor_.z, anchor_.w};
    Platform::Serialization::ReadMember(data, "anchor", anchor);
    anchor_ = {anchor.x, anchor.y, anchor.z, anchor.w};
    ReadVector(data, "pivot", pivot_);
    ReadVector(data, "anchoredPosition", anchoredPosition_);
}

Common::Views::WarningUIElement* WarningAlertController::Warning() const {
    Common::Views::WarningUIElement* warning = warningUIElement_.Get();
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
    warningUIElement_ = warning->GetHandle<Common::Views::WarningUIElement>();
    if (Platform::UI::RectTransform* rect = warning->RectTransform()) {
        rect->SetPivot(pivot_);
        rect->SetAnchorMin({anchor_.x, anchor_.y});
        rect->SetAnchorMax({anchor_.z, anchor_.w});
        rect->SetAnchoredPosition(anchoredPosition_);
    }
}

void WarningAlertController::Window_OnShopButtonClicked() {
    if (Common::Views::WarningUIElement* warning = Warning()) {
        warning->gameObject().scene().Destroy(warning->gameObject());
    }
    warningUIElement_ = {};
}

}  // namespace Alerts::Controllers
