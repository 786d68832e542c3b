/*
 * Runs the prize wheel on screen: turns it to a slot, flips the board, makes strip views and lays
 * out the slots. Scene parts come in through the setters and are kept as handles, so methods look
 * them up at use and cope with one that is absent. A click and the end of a turn go out as events;
 * the caller picks the index and starts the spin. SpinTo and SetPositions share the same slot
 * angle and direction, so a change to one needs the same change in the other.
 */
#include "game/features/roulette/windows/RouletteWindow.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "game/features/roulette/view/CurrencyRouletteView.h"
#include "game/features/roulette/view/RouletteItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Roulette::Windows {
namespace {

// The board's turn about its vertical axis when it is edge-on, and how long each
// half of the flip takes.
constexpr float EDGE_ON_DEGREES = 90.0f;
constexpr float FLIP_SECONDS = 1.0f;

// std::sin and std::cos take radians while the window's angles are in degrees; 90 becomes about
// 1.571.
constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Every component T under `root` (itself included), depth first in child order.
template <class T>
void CollectUnder(Platform::Transform& root, std::vector<T*>& found) {
    // The object itself is taken before its children, so a view nested under another follows it in
    // slot order.
    if (T* component = root.gameObject().GetComponent<T>()) {
        found.push_back(component);
    }
    for (Platform::Transform* child : root.children()) {
        CollectUnder(*child, found);
    }
}

}  // namespace

std::vector<View::RouletteItemView*> RouletteWindow::Views() const {
    std::vector<View::RouletteItemView*> views;
    views.reserve(views_.size());
    for (const auto& view : views_) {
        // Views that are gone or being destroyed are left out and the rest close up, so after a
        // loss a position in the result may no longer equal the slot index.
        if (View::RouletteItemView* live = view.Get(); live != nullptr && !live->IsDestroying()) {
            views.push_back(live);
        }
    }
    return views;
}

void RouletteWindow::SpinTo(int index) {
    Platform::UI::RectTransform* wheel = rouletteTransform_.Get();
    if (wheel == nullptr) {
        return;
    }
    // With 10 turnovers, an angle of 25 and index 3 this is 3600 + 75 = 3675 degrees. The whole
    // turns add only travel: the wheel comes to rest as if at -75, with slot 3 at the top.
    const float turn =
        static_cast<float>(turnoversCount_) * FULL_CIRCLE_DERGEES + angle_ * static_cast<float>(index);
    auto& tweens = Platform::Tweening::TweenDriver::Current();
    // The target is negative because slots are laid out counter-clockwise and the wheel turns
    // clockwise. Beyond360 keeps the whole turns, which a shortest-way rotation would drop.
    spinTween_ =
        tweens.Rotate(wheel->transform(), -turn, duration_, Platform::Tweening::RotateMode::Beyond360);
    // Linked to the window's object, so the tween (and this capture) ends with it.
    spinTween_.SetLink(gameObject()).OnComplete([this] { onSpinEnded_.Raise(); });
}

void RouletteWindow::EnableSpinText(bool isEnabled) {
    if (Platform::UI::Button* button = spinButton_.Get()) {
        button->SetInteractable(isEnabled);
    }
}

void RouletteWindow::EnableAdsImage(bool isEnabled) {
    if (Platform::UI::Image* image = adsImage_.Get()) {
        image->gameObject().SetActive(isEnabled);
    }
}

void RouletteWindow::SpinUpdate(float delay, std::function<void()> hideCallback,
                                std::function<void()> callback) {
    auto& tweens = Platform::Tweening::TweenDriver::Current();
    Platform::Tweening::Sequence sequence = tweens.CreateSequence();
    sequence.AppendInterval(delay);
    // The setters reach only this window, which the link keeps alive for them.
    sequence.Append(tweens.Float(0.0f, EDGE_ON_DEGREES, FLIP_SECONDS,
                                 [this](float degrees) { TurnBackground(degrees); }));
    // Runs between the two halves, when the board is edge-on and its drawn width is practically
    // zero, so a change to its contents is not seen. With a delay of 0.5 this comes at 1.5 seconds
    // and the final callback at 2.5.
    sequence.AppendCallback(std::move(hideCallback));
    sequence.Append(tweens.Float(EDGE_ON_DEGREES, 0.0f, FLIP_SECONDS,
                                 [this](float degrees) { TurnBackground(degrees); }));
    sequence.AppendCallback(std::move(callback));
    sequence.SetLink(gameObject());
    updateSequence_ = sequence;
}

View::CurrencyRouletteView* RouletteWindow::CreateCurrencyRouletteView() {
    if (currencyRouletteViewTemplate_ == nullptr) {
        return nullptr;
    }
    // Without a container the new strip goes directly under the window.
    Platform::GameObject* container = currencyContainer_.Get();
    Platform::GameObject& made = gameObject().scene().Instantiate(
        *currencyRouletteViewTemplate_, container != nullptr ? &container->transform() : &transform());
    auto* view = made.GetComponent<View::CurrencyRouletteView>();
    // Only a view found on the made object is remembered; otherwise null is returned although the
    // object has been created.
    if (view != nullptr) {
        currencyRouletteViews_.push_back(view->GetHandle<View::CurrencyRouletteView>());
    }
    return view;
}

std::vector<View::CurrencyRouletteView*> RouletteWindow::CurrencyRouletteViews() const {
    std::vector<View::CurrencyRouletteView*> views;
    for (const auto& view : currencyRouletteViews_) {
        if (View::CurrencyRouletteView* live = view.Get()) {
            views.push_back(live);
        }
    }
    return views;
}

void RouletteWindow::SetPositions() {
    std::vector<View::RouletteItemView*> found;
    CollectUnder(transform(), found);
    // Replaces the stored slots before placing them, so Views and the layout use the same order.
    SetViews(found);
    Platform::UI::RectTransform* wheel = rouletteTransform_.Get();
    const Platform::Vec3 centre = wheel != nullptr ? wheel->transform().position() : transform().position();
    // The wheel's present turn is added to the slot angles, so the layout stays fixed to the wheel
    // even when it is not at zero.
    const float wheelTurn = wheel != nullptr ? wheel->transform().rotation() : 0.0f;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const float degrees = wheelTurn + angle_ * static_cast<float>(i);
        // With a yOffset of 180 and a slot at 90 degrees, the offset below is (-180, 0): left of
        // the centre, a quarter turn counter-clockwise from the top.
        const float radians = Radians(degrees);
        // (0, yOffset) turned counter-clockwise by `degrees`.
        const Platform::Vec3 offset{-yOffset_ * std::sin(radians), yOffset_ * std::cos(radians), 0.0f};
        Platform::Transform& slot = found[i]->transform();
        slot.SetPosition(centre + offset);
        const Platform::Transform* parent = slot.parent();
        // The rotation set is relative to the parent, so the parent's own turn is taken off. With
        // the wheel, as parent, at 30 and the slot 45 further on, degrees is 75 and the local
        // rotation is 45 plus elementAngle.
        slot.SetLocalRotation(degrees + elementAngle_ - (parent != nullptr ? parent->rotation() : 0.0f));
    }
}

void RouletteWindow::SetSpinButton(Platform::UI::Button& button) {
    spinButton_ = button.GetHandle<Platform::UI::Button>();
    spinButtonListener_ = button.onClick.Connect(*this, &RouletteWindow::SpinButton_OnClicked);
}

void RouletteWindow::SetRouletteTransform(Platform::UI::RectTransform& wheel) {
    rouletteTransform_ = wheel.GetHandle<Platform::UI::RectTransform>();
}

void RouletteWindow::SetRouletteBackground(Platform::UI::RectTransform& board) {
    rouletteBackground_ = board.GetHandle<Platform::UI::RectTransform>();
}

void RouletteWindow::SetCurrencyContainerTransform(Platform::Transform& container) {
    currencyContainer_ = container.gameObject().GetHandle();
}

void RouletteWindow::SetAdsImage(Platform::UI::Image& image) {
    adsImage_ = image.GetHandle<Platform::UI::Image>();
}

void RouletteWindow::SetViews(const std::vector<View::RouletteItemView*>& views) {
    views_.clear();
    for (View::RouletteItemView* view : views) {
        views_.push_back(view->GetHandle<View::RouletteItemView>());
    }
}

void RouletteWindow::SetCurrencyRouletteViewTemplate(
    std::shared_ptr<const Platform::ObjectTemplate> viewTemplate) {
    currencyRouletteViewTemplate_ = std::move(viewTemplate);
}

void RouletteWindow::OnDestroyed() {
    // The listener calls into this window, so it is cut before the base class carries on with the
    // teardown.
    spinButtonListener_.Disconnect();
    Window::OnDestroyed();
}

void RouletteWindow::SpinButton_OnClicked() {
    onSpinButtonClicked_.Raise();
}

void RouletteWindow::TurnBackground(float degrees) {
    // Recorded even without a board, so BackgroundTurn still follows the flip.
    backgroundTurn_ = degrees;
    if (Platform::UI::RectTransform* board = rouletteBackground_.Get()) {
        Platform::Vec3 scale = board->transform().localScale();
        // Only x is replaced, y and z keep their values: 60 degrees gives half width, and 0 gives
        // a scale of 1 whatever x was before.
        scale.x = std::cos(Radians(degrees));
        board->transform().SetLocalScale(scale);
    }
}

}  // namespace Roulette::Windows
