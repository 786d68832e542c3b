#include "game/features/rate_us/controllers/RateUsEventsController.h"

#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/features/rate_us/controllers/RateUsStateController.h"
#include "game/features/rate_us/controllers/RateUsWindowController.h"
#include "game/features/rate_us/controllers/StorePage.h"
#include "game/features/rate_us/windows/RateUsWindow.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "platform/links/ExternalLinks.h"

namespace RateUs::Controllers {

RateUsEventsController::RateUsEventsController(Modules::States::StatesManager& statesManager,
                                               Modules::Signals::SignalsManager& signalsManager,
                                               RateUsStateController& rateUsStateController,
                                               RateUsWindowController& rateUsWindowController,
                                               Platform::ExternalLinks& links)
    : statesManager_(statesManager),
      signalsManager_(signalsManager),
      rateUsStateController_(rateUsStateController),
      rateUsWindowController_(rateUsWindowController),
      links_(links) {}

void RateUsEventsController::Initialize() {
    subscriptions_.push_back(
        rateUsStateController_.OnOpened().Connect([this] { RateUsStateController_OnOpened(); }));
    subscriptions_.push_back(
        rateUsStateController_.OnClosed().Connect([this] { RateUsStateController_OnClosed(); }));
    Windows::RateUsWindow* window = rateUsWindowController_.Window();
    if (window == nullptr) {
        return;
    }
    subscriptions_.push_back(
        window->OnLaterButtonClicked().Connect([this] { Window_OnLaterButtonClicked(); }));
    subscriptions_.push_back(window->OnRateButtonClicked().Connect(
        [this](std::int32_t stars) { Window_OnRateButtonClicked(stars); }));
}

void RateUsEventsController::Dispose() {
    subscriptions_.clear();
}

void RateUsEventsController::RateUsStateController_OnOpened() {
    rateUsWindowController_.Open();
}

void RateUsEventsController::RateUsStateController_OnClosed() {
    rateUsWindowController_.Close();
}

void RateUsEventsController::Window_OnLaterButtonClicked() {
    statesManager_.CloseLast(0);
}

void RateUsEventsController::Window_OnRateButtonClicked(std::int32_t stars) {
    if (stars >= STARS_COUNT_TO_RATE) {
        links_.OpenUrl(STORE_PAGE_URL);
    }
    signalsManager_.Fire(Tasks::Signals::RateSignal());
    statesManager_.CloseLast(0);
}

}  // namespace RateUs::Controllers
