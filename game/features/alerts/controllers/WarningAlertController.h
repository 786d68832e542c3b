#pragma once

#include <memory>
#include <string_view>

#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/elements/UIElementsManager.h"
#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/features/alerts/controllers/AlertController.h"
#include "game/features/common/views/WarningUIElement.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/managers/MiningManager.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector.h"

namespace Alerts::Controllers {

// Shows a warning over the screens when a tap cannot be paid, one at a time: a
// later unpaid tap shows a new warning only once the last one is gone (the
// warning's template removes it after its lifetime).
class WarningAlertController final
    : public Platform::DI::InjectedAs<WarningAlertController, AlertController> {
public:
    static constexpr std::string_view TYPE_TAG = "WarningAlertController";

    // Keeps the managers; the home window's controller is taken and not used.
    void Construct(HUD::Managers::MiningManager& miningManager,
                   Modules::Signals::SignalsManager& signalsManager,
                   Modules::UI::Elements::UIElementsManager& uiElementsManager);
    using InjectMethod = Platform::DI::Method<&WarningAlertController::Construct>;

    // Subscribes to CurrencySignal, which the flying-currency alert declares.
    void Initialize() override;
    // Unsubscribes.
    void Dispose() override;

    std::unique_ptr<AlertController> Clone() const override;
    // Reads "anchor" ({"x", "y", "z", "w"}: x, y the minimum anchor, z, w the
    // maximum one), "pivot" and "anchoredPosition" ({"x", "y"}).
    void ReadFields(const Platform::Serialization::Json& data) override;

    Platform::Vec4 Anchor() const { return anchor_; }
    Platform::Vec2 Pivot() const { return pivot_; }
    Platform::Vec2 AnchoredPosition() const { return anchoredPosition_; }

    // The warning shown now; null when none is, or it has been destroyed.
    Common::Views::WarningUIElement* Warning() const;

private:
    // An unpaid tap: a new warning under the overlay, placed by the editor's
    // values, unless one is still shown. Paid taps are not its business.
    void Callback(const Gameplay::CurrencySignal& signal);
    // Takes the shown warning away. Nothing calls it.
    void Window_OnShopButtonClicked();

    Platform::Vec4 anchor_{};
    Platform::Vec2 pivot_{};
    Platform::Vec2 anchoredPosition_{};
    Modules::UI::Elements::UIElementsManager* uiElementsManager_ = nullptr;
    Modules::Signals::SignalsManager* signalsManager_ = nullptr;
    Mining::Controllers::MiningWindowController* miningWindowController_ = nullptr;
    Platform::Handle<Common::Views::WarningUIElement> warningUIElement_;
};

}  // namespace Alerts::Controllers
