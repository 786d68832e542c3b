#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/features/dailyrewards/models/DailyRewardState.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace DailyRewards::View {

// One card of the streak: its day, its reward's icon and amount, a claim button and
// a background whose look follows the card's state.
class DailyRewardView : public Platform::Component {
public:
    // The look of one state: the background's sprite and whether the claim button
    // takes presses (a disabled button stays visible).
    struct DailyRewardViewInfo {
        std::string backgroundSprite;
        bool isButtonEnabled = false;
    };

    // Raised when the claim button is clicked.
    Platform::Sink<> OnClaimButtonClicked() { return onClaimButtonClicked_; }

    // Writes "<day> day" into the day text.
    void SetDayText(std::int32_t day);
    // Applies the look of `state`; a state without a look changes nothing.
    void SetViewState(Models::DailyRewardState state);
    void SetCurrencyImage(const std::string& sprite);
    void SetCurrencyText(const std::string& text);

    Platform::UI::Text* DayText() const { return dayText_.Get(); }
    Platform::UI::Text* CurrencyText() const { return currencyText_.Get(); }
    Platform::UI::Image* CurrencyImage() const { return currencyImage_.Get(); }
    Platform::UI::Button* ClaimButton() const { return claimButton_.Get(); }
    Platform::UI::Image* BackgroundImage() const { return backgroundImage_.Get(); }

    // Scene data, set when the card's object is built.
    void SetBackgroundSprites(std::map<Models::DailyRewardState, DailyRewardViewInfo> looks);
    void SetDayTextLabel(Platform::UI::Text& label);
    void SetCurrencyTextLabel(Platform::UI::Text& label);
    void SetCurrencyImageComponent(Platform::UI::Image& image);
    void SetClaimButton(Platform::UI::Button& button);
    void SetBackgroundImage(Platform::UI::Image& image);

protected:
    // Listens to the claim button's clicks from now on.
    void OnCreated() override;
    // Stops listening to them.
    void OnDestroyed() override;

private:
    Platform::Event<> onClaimButtonClicked_;
    std::map<Models::DailyRewardState, DailyRewardViewInfo> backgroundSprites_;
    Platform::Handle<Platform::UI::Text> dayText_;
    Platform::Handle<Platform::UI::Text> currencyText_;
    Platform::Handle<Platform::UI::Image> currencyImage_;
    Platform::Handle<Platform::UI::Button> claimButton_;
    Platform::Handle<Platform::UI::Image> backgroundImage_;
    Platform::Connection clickListener_;
};

}  // namespace DailyRewards::View
