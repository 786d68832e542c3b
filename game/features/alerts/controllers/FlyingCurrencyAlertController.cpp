/*
 * Reacts to successful currency and resource signals by flying a small burst of icons from the
 * pointer to the matching panel of the window. Both callbacks look up the panel by the gain's key
 * and hand it, with the icon, to DoMove, which gets the elements and starts one tween per icon.
 * The tweens outlive that call, so they capture handles, plain values and a shared curve, and look
 * the objects up again at each step. Construct has to run before Initialize, which uses the
 * signals manager it stores.
 */
#include "game/features/alerts/controllers/FlyingCurrencyAlertController.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/features/common/views/CurrencyUIElement.h"
#include "game/features/mining/windows/MiningWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/serialization/JsonDocument.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"

namespace Alerts::Controllers {
namespace {

using Gameplay::CurrencySignal;
using Gameplay::ResourceSignal;

// Reads a range member into `range` itself, so that a missing bound keeps its value.
void ReadRange(const Platform::Serialization::Json& data, std::string_view name,
               Modules::Common::Range& range) {
    // With the default speed of 0.1 to 0.3, a member of {"max": 0.5} gives 0.1 to 0.5, and no
    // member at all leaves both bounds alone.
    if (const auto member = data.find(name); member != data.end()) {
        from_json(*member, range);
    }
}

// Where the pointer is, in the world space of the home window's panels: as
// the window's canvas sees the screen (its camera's view, or screen pixels for
// an overlay), or as the main camera does when the window has no canvas; z 0.
Platform::Vec3 TapPoint(const Mining::Windows::MiningWindow& window) {
    const Platform::Vec2 pixel = Platform::UI::Pointer::position();
    if (const Platform::UI::Canvas* canvas = window.Canvas()) {
        // The conversion can yield nothing; the main camera's answer below then serves for this
        // case too.
        if (const auto world = canvas->ScreenToCanvasWorld(pixel)) {
            return {world->x, world->y, 0.0f};
        }
    }
    return Platform::UI::Pointer::WorldPosition(window.gameObject().scene());
}

void DestroyObject(const Platform::Handle<Platform::GameObject>& object) {
    if (Platform::GameObject* live = object.Get()) {
        live->scene().Destroy(*live);
    }
}

}  // namespace

void FlyingCurrencyAlertController::Construct(HUD::Managers::MiningManager& miningManager,
                                              Modules::UI::Elements::UIElementsManager& uiElementsManager,
                                              Modules::Signals::SignalsManager& signalsManager) {
    uiElementsManager_ = &uiElementsManager;
    miningManager.TryGetController(miningWindowController_);
    signalsManager_ = &signalsManager;
}

void FlyingCurrencyAlertController::Initialize() {
    signalsManager_->DeclareSignal<CurrencySignal>();
    signalsManager_->DeclareSignal<ResourceSignal>();
    signalsManager_->Subscribe<CurrencySignal>(*this, CurrencyCallback());
    signalsManager_->Subscribe<ResourceSignal>(*this, ResourceCallback());
}

void FlyingCurrencyAlertController::Dispose() {
    // Unsubscribing passes the same instance and member pointer as subscribing did. The helpers
    // pick the overload, since the name Callback alone would be ambiguous between the two.
    signalsManager_->Unsubscribe<CurrencySignal>(*this, CurrencyCallback());
    signalsManager_->Unsubscribe<ResourceSignal>(*this, ResourceCallback());
}

std::unique_ptr<AlertController> FlyingCurrencyAlertController::Clone() const {
    auto copy = std::make_unique<FlyingCurrencyAlertController>();
    copy->speed_ = speed_;
    copy->xMovementDeviation_ = xMovementDeviation_;
    copy->flyingCurve_ = flyingCurve_;
    return copy;
}

void FlyingCurrencyAlertController::ReadFields(const Platform::Serialization::Json& data) {
    ReadRange(data, "speed", speed_);
    ReadRange(data, "xMovementDeviation", xMovementDeviation_);
    // The optional tells an absent curve, which keeps the present one, from a given list of keys,
    // which replaces it. The replacement is a new curve object, so alerts still sharing the old
    // one are not affected.
    std::optional<std::vector<Platform::Keyframe>> keys;
    Platform::Serialization::ReadMember(data, "flyingCurve", keys);
    if (keys.has_value()) {
        flyingCurve_ = std::make_shared<const Platform::AnimationCurve>(std::move(*keys));
    }
}

void FlyingCurrencyAlertController::Callback(const CurrencySignal& signal) {
    if (!signal.success || signal.model == nullptr || miningWindowController_ == nullptr) {
        return;
    }
    Mining::Windows::MiningWindow* window = miningWindowController_->Window();
    Platform::Transform* panel = nullptr;
    if (window != nullptr && window->TryGetCurrencyPanelTransform(signal.model->Key(), panel)) {
        DoMove(signal.model->config.icon, *panel);
    }
}

void FlyingCurrencyAlertController::Callback(const ResourceSignal& resourceSignal) {
    if (!resourceSignal.success || resourceSignal.model == nullptr || miningWindowController_ == nullptr) {
        return;
    }
    Mining::Windows::MiningWindow* window = miningWindowController_->Window();
    Platform::Transform* panel = nullptr;
    if (window != nullptr && window->TryGetResourcePanelTransform(resourceSignal.model->data.key, panel)) {
        DoMove(resourceSignal.model->config.icon, *panel);
    }
}

void FlyingCurrencyAlertController::DoMove(const std::string& icon, Platform::Transform& destination) {
    // Both callbacks have already checked the controller for null, so a new caller of DoMove must
    // do the same.
    Mining::Windows::MiningWindow* window = miningWindowController_->Window();
    if (window == nullptr) {
        return;
    }
    // Checked before any element is made: without a driver nothing would move the icons or destroy
    // them on arrival.
    Platform::Tweening::TweenDriver* tweens = Platform::Tweening::TweenDriver::TryCurrent();
    if (tweens == nullptr) {
        Platform::Log::Error("Flying currency icons cannot fly: no tween driver runs");
        return;
    }
    // Kept as a handle rather than a reference, because the panel may be destroyed while icons are
    // still flying.
    const Platform::Handle<Platform::GameObject> target = destination.gameObject().GetHandle();
    // Every icon of the gain starts at the same point: the pointer does not move
    // while they are made.
    const Platform::Vec3 start = TapPoint(*window);
    for (int i = 0; i < ICONS_PER_GAIN; ++i) {
        Common::Views::CurrencyUIElement* element = nullptr;
        try {
            element = &uiElementsManager_->GetElement<Common::Views::CurrencyUIElement>();
        } catch (const Modules::UI::Elements::ElementSetUpError& error) {
            Platform::Log::Error(std::string("Flying currency icons cannot be shown: ") + error.what());
            // Gives up the rest of the burst; icons already launched keep flying.
            return;
        }
        element->SetImage(icon);
        Platform::Transform& iconTransform = element->transform();
        iconTransform.SetParent(&window->transform(), true);

        // Drawn anew for each icon, so that icons sharing one start and one target spread out in
        // time and, with a deviation range that is not zero, in path.
        const float duration = speed_.GetRandom();
        const float deviation = xMovementDeviation_.GetRandom();
        // Set after the change of parent, so the icon starts at the tap point whatever that change
        // did to its position.
        iconTransform.SetPosition(start);

        const Platform::Handle<Platform::GameObject> self = element->gameObject().GetHandle();
        tweens
            ->Float(0.0f, 1.0f, duration,
                    [self, target, start, deviation, curve = flyingCurve_](float t) {
                        Platform::GameObject* flying = self.Get();
                        if (flying == nullptr) {
                            return;
                        }
                        const Platform::GameObject* panel = target.Get();
                        // A panel already marked for destruction may still be reached through its
                        // handle, so the mark is tested as well.
                        if (panel == nullptr || panel->IsDestroying()) {
                            // The panel went away during the flight: the icon has nowhere to go.
                            flying->scene().Destroy(*flying);
                            return;
                        }
                        const float progress = std::clamp(t, 0.0f, 1.0f);
                        const Platform::Vec3 end = panel->transform().position();
                        const Platform::Vec3 straight = start + (end - start) * progress;
                        // The curve scales the deviation and the result is taken off x. With start
                        // x 0, end x 10, t 0.5, deviation 2 and a curve value of 1, the straight
                        // part gives 5 and the bend -2, so x is 3. A curve value of 0 at t = 1
                        // lands the icon exactly on the panel.
                        const Platform::Vec3 bend =
                            Platform::Vec3{-1.0f, 0.0f, 0.0f} * (deviation * curve->Evaluate(t));
                        flying->transform().SetPosition(straight + bend);
                    })
            .OnComplete([self] { DestroyObject(self); })
            .SetLink(element->gameObject());
    }
}

}  // namespace Alerts::Controllers
