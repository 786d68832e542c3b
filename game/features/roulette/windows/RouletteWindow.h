#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/windows/Window.h"
#include "platform/core/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Button;
class Image;
class RectTransform;
}  // namespace Platform::UI
namespace Roulette::View {
class CurrencyRouletteView;
class RouletteItemView;
}  // namespace Roulette::View

namespace Roulette::Windows {

// The prize wheel: the wheel with its slot views, the board behind them that turns
// edge-on while prizes are dealt anew, the spin button and its video sign. It starts
// hidden, as every window.
//
// Slot i sits `angle` * i degrees counter-clockwise from the top of the wheel (see
// SetPositions), so turning the wheel to -`angle` * i brings slot i to the top. The
// turn and the flip run on the current tween driver, linked to the window's object:
// hiding the window does not stop them; destroying it ends them without completion.
class RouletteWindow : public Modules::UI::Windows::Window {
public:
    static constexpr float FULL_CIRCLE_DERGEES = 360.0f;

    // Raised when the spin button is clicked.
    Platform::Sink<> OnSpinButtonClicked() { return onSpinButtonClicked_; }
    // Raised when the wheel's turn completes.
    Platform::Sink<> OnSpinEnded() { return onSpinEnded_; }

    // The slot views, in slot order.
    std::vector<View::RouletteItemView*> Views() const;

    // Turns the wheel clockwise through `turnoversCount` whole turns and on to
    // -`angle` * index degrees, over `duration` seconds, from wherever it stands;
    // raises OnSpinEnded when the turn completes. Nothing without a wheel.
    void SpinTo(int index);
    // Whether the spin button takes clicks.
    void EnableSpinText(bool isEnabled);
    // Shows or hides the video sign on the spin button.
    void EnableAdsImage(bool isEnabled);
    // One sequence: waits `delay` seconds, turns the board edge-on about its vertical
    // axis over a second, calls `hideCallback`, turns the board back over a second,
    // calls `callback`. The turn is drawn as the board's horizontal scale following
    // the cosine of its angle. Without a board the callbacks still run in order.
    void SpinUpdate(float delay, std::function<void()> hideCallback, std::function<void()> callback);
    // A new strip view from the strip template under the strip's container; null
    // without a template.
    View::CurrencyRouletteView* CreateCurrencyRouletteView();
    // The layout tool: takes every slot view under the window, in child order, as the
    // slots, and places view i `yOffset` from the wheel's centre, `angle` * i degrees
    // counter-clockwise from the top, turned by that angle plus `elementAngle`.
    void SetPositions();

    // The turn and the flip in progress (inactive handles when none runs).
    Platform::Tweening::Tween SpinTween() const { return spinTween_; }
    Platform::Tweening::Tween UpdateSequence() const { return updateSequence_; }
    // The board's turn about its vertical axis, in degrees (0 faces the player).
    float BackgroundTurn() const { return backgroundTurn_; }

    float Duration() const { return duration_; }
    std::int32_t TurnoversCount() const { return turnoversCount_; }
    float YOffset() const { return yOffset_; }
    float ElementAngle() const { return elementAngle_; }
    float Angle() const { return angle_; }
    Platform::UI::Button* SpinButton() const { return spinButton_.Get(); }
    Platform::UI::RectTransform* RouletteTransform() const { return rouletteTransform_.Get(); }
    Platform::UI::RectTransform* RouletteBackground() const { return rouletteBackground_.Get(); }
    Platform::UI::Image* AdsImage() const { return adsImage_.Get(); }
    // The strip views made so far that are still there, in the order made.
    std::vector<View::CurrencyRouletteView*> CurrencyRouletteViews() const;

    // Scene data, set when the window's object is built.
    void SetDuration(float seconds) { duration_ = seconds; }
    void SetTurnoversCount(std::int32_t count) { turnoversCount_ = count; }
    void SetYOffset(float offset) { yOffset_ = offset; }
    void SetElementAngle(float degrees) { elementAngle_ = degrees; }
    void SetAngle(float degrees) { angle_ = degrees; }
    // Listens to the button's clicks (and stops listening to a button set before).
    void SetSpinButton(Platform::UI::Button& button);
    void SetRouletteTransform(Platform::UI::RectTransform& wheel);
    void SetRouletteBackground(Platform::UI::RectTransform& board);
    void SetCurrencyContainerTransform(Platform::Transform& container);
    void SetAdsImage(Platform::UI::Image& image);
    void SetViews(const std::vector<View::RouletteItemView*>& views);
    void SetCurrencyRouletteViewTemplate(std::shared_ptr<const Platform::ObjectTemplate> viewTemplate);

protected:
    // Stops listening to the spin button.
    void OnDestroyed() override;

private:
    void SpinButton_OnClicked();
    // Sets the board's turn and its horizontal scale (the cosine of the turn).
    void TurnBackground(float degrees);

    Platform::Event<> onSpinButtonClicked_;
    Platform::Event<> onSpinEnded_;
    float duration_ = 5.0f;
    std::int32_t turnoversCount_ = 10;
    float yOffset_ = 180.0f;
    float elementAngle_ = 0.0f;
    float angle_ = 25.0f;
    std::shared_ptr<const Platform::ObjectTemplate> currencyRouletteViewTemplate_;
    Platform::Handle<Platform::UI::Button> spinButton_;
    Platform::Connection spinButtonListener_;
    Platform::Handle<Platform::UI::RectTransform> rouletteTransform_;
    Platform::Handle<Platform::UI::RectTransform> rouletteBackground_;
    Platform::Handle<Platform::GameObject> currencyContainer_;
    Platform::Handle<Platform::UI::Image> adsImage_;
    std::vector<Platform::Handle<View::RouletteItemView>> views_;
    std::vector<Platform::Handle<View::CurrencyRouletteView>> currencyRouletteViews_;
    Platform::Tweening::Tween spinTween_;
    Platform::Tweening::Tween updateSequence_;
    float backgroundTurn_ = 0.0f;
};

}  // namespace Roulette::Windows
