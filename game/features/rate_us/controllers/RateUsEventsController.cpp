/*
 * Connects the rate-us state, the dialog and the store link. Control runs in a loop: a button
 * press asks the states manager to close the state, the state's closed event comes back here, and
 * only then is the window closed. The button handlers therefore never close the window themselves.
 * Initialize must run before any of this works, and Dispose ends it by dropping the stored
 * connections.
 */
#include "game/features/rate_us/controllers/RateUsEventsController.h"

#include "framework/core/configurations/ConfigurationsManager.h"
#include "framework/core/signals/SignalsManager.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/common/configs/LinksConfigurationSO.h"
#include "game/features/rate_us/controllers/RateUsStateController.h"
#include "game/features/rate_us/controllers/RateUsWindowController.h"
#include "game/features/rate_us/windows/RateUsWindow.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "platform/engine/Log.h"
#include "platform/links/ExternalLinks.h"

namespace RateUs::Controllers {

RateUsEventsController::RateUsEventsController(
    Modules::States::StatesManager& statesManager, Modules::Signals::SignalsManager& signalsManager,
    RateUsStateController& rateUsStateController, RateUsWindowController& rateUsWindowController,
    Platform::ExternalLinks& links,
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager)
    : statesManager_(statesManager),
      signalsManager_(signalsManager),
      rateUsStateController_(rateUsStateController),
      rateUsWindowController_(rateUsWindowController),
      links_(links),
      configurationsManager_(configurationsManager) {}

void RateUsEventsController::Initialize() {
    subscriptions_.push_back(
        rateUsStateController_.OnOpened().Connect([this] { RateUsStateController_OnOpened(); }));
    subscriptions_.push_back(
        rateUsStateController_.OnClosed().Connect([this] { RateUsStateController_OnClosed(); }));
    // The state is followed even without a window, where opening and closing do nothing; only the
    // button subscriptions need one.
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
    // The handlers capture this object, so their connections must not outlive it.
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
    // The value is a 0-based index: the fourth star arrives as 3 and skips the store, the fifth
    // arrives as 4 and opens it.
    if (stars >= STARS_COUNT_TO_RATE) {
        OpenStorePage();
    }
    // Fired for any star count, and also when OpenStorePage returned early with an error, so the
    // signal does not mean that the page was opened.
    signalsManager_.Fire(Tasks::Signals::RateSignal());
    statesManager_.CloseLast(0);
}

}  // namespace RateUs::Controllers

namespace RateUs::Controllers {

void RateUsEventsController::OpenStorePage() {
    const Common::Configs::LinksConfigurationSO* links = nullptr;
    // Looked up on each call instead of being kept, so the links in force at the time of the press
    // are used.
    if (!configurationsManager_.TryGetConfiguration(links)) {
        Platform::ReportError("RateUs",
                              "the store page cannot open: the settings hold no links configuration");
        return;
    }
    if (links->STORE_PAGE_URL.empty()) {
        Platform::ReportError("RateUs", "the store page cannot open: the settings give no STORE_PAGE_URL");
        return;
    }
    links_.OpenUrl(links->STORE_PAGE_URL);
}

}  // namespace RateUs::Controllers
