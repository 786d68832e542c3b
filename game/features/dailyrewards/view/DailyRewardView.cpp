/*
 * Draws one streak card through handles to its UI components and passes a press of the claim
 * button on as the card's own event. The linking setters fill the handles while the object is
 * built; later calls write through a handle only while its component is there, so a card with a
 * missing part still updates the others. Looks must be set before SetViewState can find one, and
 * the claim button before OnCreated.
 */
#include "game/features/dailyrewards/view/DailyRewardView.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace DailyRewards::View {

void DailyRewardView::SetDayText(std::int32_t day) {
    if (Platform::UI::Text* label = dayText_.Get()) {
        label->SetText(std::to_string(day) + " day");
    }
}

void DailyRewardView::SetViewState(Models::DailyRewardState state) {
    // A lookup with operator[] would insert an empty look for an unknown state, and the card would
    // then lose its sprite and have its button disabled.
    const auto look = backgroundSprites_.find(state);
    if (look == backgroundSprites_.end()) {
        return;
    }
    if (Platform::UI::Image* image = backgroundImage_.Get()) {
        image->SetSprite(look->second.backgroundSprite);
    }
    if (Platform::UI::Button* button = claimButton_.Get()) {
        button->SetEnabled(look->second.isButtonEnabled);
    }
}

void DailyRewardView::SetCurrencyImage(const std::string& sprite) {
    if (Platform::UI::Image* image = currencyImage_.Get()) {
        image->SetSprite(sprite);
    }
}

void DailyRewardView::SetCurrencyText(const std::string& text) {
    if (Platform::UI::Text* label = currencyText_.Get()) {
        label->SetText(text);
    }
}

void DailyRewardView::SetBackgroundSprites(std::map<Models::DailyRewardState, DailyRewardViewInfo> looks) {
    // Only replaces the table: a card already drawn keeps its look until the next SetViewState.
    backgroundSprites_ = std::move(looks);
}

void DailyRewardView::SetDayTextLabel(Platform::UI::Text& label) {
    dayText_ = label.GetHandle<Platform::UI::Text>();
}

void DailyRewardView::SetCurrencyTextLabel(Platform::UI::Text& label) {
    currencyText_ = label.GetHandle<Platform::UI::Text>();
}

void DailyRewardView::SetCurrencyImageComponent(Platform::UI::Image& image) {
    currencyImage_ = image.GetHandle<Platform::UI::Image>();
}

void DailyRewardView::SetClaimButton(Platform::UI::Button& button) {
    claimButton_ = button.GetHandle<Platform::UI::Button>();
}

void DailyRewardView::SetBackgroundImage(Platform::UI::Image& image) {
    backgroundImage_ = image.GetHandle<Platform::UI::Image>();
}

void DailyRewardView::OnCreated() {
    // A button linked after this point gets no listener, and the card's claim event is then not
    // raised by it.
    if (Platform::UI::Button* button = claimButton_.Get()) {
        // Captures a handle instead of `this`, so a click that arrives once the card is gone finds
        // null and raises nothing.
        clickListener_ = button->onClick.Connect([card = GetHandle<DailyRewardView>()] {
            if (DailyRewardView* view = card.Get()) {
                view->onClaimButtonClicked_.Raise();
            }
        });
    }
}

void DailyRewardView::OnDestroyed() {
    clickListener_.Disconnect();
}

}  // namespace DailyRewards::View
