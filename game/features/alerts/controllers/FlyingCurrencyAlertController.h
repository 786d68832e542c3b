#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/common/Range.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/elements/UIElementsManager.h"
#include "game/core/gameplay/signals/CurrencySignal.h"
#include "game/core/gameplay/signals/ResourceSignal.h"
#include "game/features/alerts/controllers/AlertController.h"
#include "game/features/mining/controllers/MiningWindowController.h"
#include "game/features/mining/managers/MiningManager.h"
#include "platform/di/Types.h"
#include "platform/math/AnimationCurve.h"

namespace Platform {
class Transform;
}

namespace Alerts::Controllers {

// Sends icons of what a tap earned from the tap point to that currency's or
// resource's panel on the home window. It declares the tap's two outcome
// signals, so it stands before every alert that listens to them.
class FlyingCurrencyAlertController final
    : public Platform::DI::InjectedAs<FlyingCurrencyAlertController, AlertController> {
public:
    static constexpr std::string_view TYPE_TAG = "FlyingCurrencyAlertController";
    // Icons sent per granted currency or resource.
    static constexpr int ICONS_PER_GAIN = 5;

    // Keeps the managers and takes the home window's controller from the home
    // screen's facade (none when the facade has none).
    void Construct(HUD::Managers::MiningManager& miningManager,
                   Modules::UI::Elements::UIElementsManager& uiElementsManager,
                   Modules::Signals::SignalsManager& signalsManager);
    using InjectMethod = Platform::DI::Method<&FlyingCurrencyAlertController::Construct>;

    // Declares CurrencySignal, then ResourceSignal, then subscribes to both.
    void Initialize() override;
    // Unsubscribes from both.
    void Dispose() override;

    std::unique_ptr<AlertController> Clone() const override;
    // Reads "speed" and "xMovementDeviation" ({"min", "max"}) and
    // "flyingCurve" ([{"time", "value"}, ...]).
    void ReadFields(const Platform::Serialization::Json& data) override;

    // The flight time of one icon in seconds, drawn per icon.
    const Modules::Common::Range& Speed() const { return speed_; }
    // How far an icon's path bends towards negative x, drawn per icon.
    const Modules::Common::Range& XMovementDeviation() const { return xMovementDeviation_; }
    // The shape of the bend over the flight (0 to 1).
    const Platform::AnimationCurve& FlyingCurve() const { return *flyingCurve_; }

private:
    // A granted currency: icons to its panel. Failures, signals without a
    // model and keys without a panel make none.
    void Callback(const Gameplay::CurrencySignal& signal);
    // The same for a granted resource.
    void Callback(const Gameplay::ResourceSignal& resourceSignal);
    // The two overloads of Callback, as the signal bus identifies them.
    static constexpr auto CurrencyCallback() {
        return static_cast<void (FlyingCurrencyAlertController::*)(const Gameplay::CurrencySignal&)>(
            &FlyingCurrencyAlertController::Callback);
    }
    static constexpr auto ResourceCallback() {
        return static_cast<void (FlyingCurrencyAlertController::*)(const Gameplay::ResourceSignal&)>(
            &FlyingCurrencyAlertController::Callback);
    }
    // Sends the icons, each from the pointer's world point to `destination`,
    // following it as it moves; an icon is destroyed when it arrives, and at
    // once, without touching the destination, when the destination is gone.
    void DoMove(const std::string& icon, Platform::Transform& destination);

    Modules::Common::Range speed_{0.1f, 0.3f};
    Modules::Common::Range xMovementDeviation_{0.0f, 0.0f};
    // Never changed once read, so every flight (and every copy of the
    // controller) shares this one curve instead of holding its own keys.
    std::shared_ptr<const Platform::AnimationCurve> flyingCurve_ =
        std::make_shared<const Platform::AnimationCurve>();
    Modules::UI::Elements::UIElementsManager* uiElementsManager_ = nullptr;
    Mining::Controllers::MiningWindowController* miningWindowController_ = nullptr;
    Modules::Signals::SignalsManager* signalsManager_ = nullptr;
};

}  // namespace Alerts::Controllers
