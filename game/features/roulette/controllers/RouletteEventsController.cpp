/*
 * Turns the wheel state's opened and closed events into calls on the banner, the window and the
 * slots. Initialize connects the two handlers and Dispose disconnects them, so the state drives
 * these calls only in between.
 */
#include "game/features/roulette/controllers/RouletteEventsController.h"

#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/BannerType.h"
#include "game/features/roulette/controllers/RouletteItemsController.h"
#include "game/features/roulette/controllers/RouletteStateController.h"
#include "game/features/roulette/controllers/RouletteWindowController.h"

namespace Roulette::Controllers {

RouletteEventsController::RouletteEventsController(Modules::Ads::AdsManager& adsManager,
                                                   RouletteStateController& rouletteStateController,
                                                   RouletteWindowController& rouletteWindowController,
                                                   RouletteItemsController& rouletteItemsController)
    : adsManager_(adsManager),
      rouletteStateController_(rouletteStateController),
      rouletteWindowController_(rouletteWindowController),
      rouletteItemsController_(rouletteItemsController) {}

void RouletteEventsController::Initialize() {
    // The lambdas capture this, so the connections are kept as members for Dispose to cut.
    openedHandler_ =
        rouletteStateController_.OnOpened().Connect([this] { RouletteStateController_OnOpened(); });
    closedHandler_ =
        rouletteStateController_.OnClosed().Connect([this] { RouletteStateController_OnClosed(); });
}

void RouletteEventsController::Dispose() {
    openedHandler_.Disconnect();
    closedHandler_.Disconnect();
}

void RouletteEventsController::RouletteStateController_OnOpened() {
    adsManager_.ShowBanner(Modules::Ads::BannerType::Top);
    rouletteWindowController_.Open();
    // Comes after Open because slot creation gives up when the window is null or has no slot
    // views.
    rouletteItemsController_.CreateRouletteItems();
    // Set on every opening, even when no slots were made; from then on both CreateRouletteItems
    // and CreateCurrencyItems return at once.
    rouletteItemsController_.isInitialized = true;
}

void RouletteEventsController::RouletteStateController_OnClosed() {
    adsManager_.HideBanner();
    rouletteWindowController_.Close();
}

}  // namespace Roulette::Controllers
