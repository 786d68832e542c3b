/*
 * Turns the store state's two events into calls on the ads manager and the store window. It keeps
 * nothing but the two subscriptions, so it reacts only between Initialize and Dispose.
 */
#include "game/features/store/controllers/StoreEventsController.h"

#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/BannerType.h"
#include "game/features/store/controllers/StoreStateController.h"
#include "game/features/store/controllers/StoreWindowController.h"

namespace Store::Controllers {

StoreEventsController::StoreEventsController(Player::Managers::PlayerManager& /*playerManager*/,
                                             Modules::Ads::AdsManager& adsManager,
                                             StoreStateController& storeStateController,
                                             StoreWindowController& storeWindowController)
    : adsManager_(adsManager),
      storeStateController_(storeStateController),
      storeWindowController_(storeWindowController) {}

void StoreEventsController::Initialize() {
    // The handlers capture this, so the controller must stay alive and in place until Dispose has
    // ended both connections.
    openedSubscription_ =
        storeStateController_.OnOpened().Connect([this] { StoreStateController_OnOpened(); });
    closedSubscription_ =
        storeStateController_.OnClosed().Connect([this] { StoreStateController_OnClosed(); });
}

// Ends the subscriptions and nothing more: a banner or window shown at that moment is left as it
// is.
void StoreEventsController::Dispose() {
    openedSubscription_.Disconnect();
    closedSubscription_.Disconnect();
}

void StoreEventsController::StoreStateController_OnOpened() {
    adsManager_.ShowBanner(Modules::Ads::BannerType::Top);
    storeWindowController_.Open();
}

void StoreEventsController::StoreStateController_OnClosed() {
    // Asked for on each closing, with no check here that a banner is showing.
    adsManager_.HideBanner();
    storeWindowController_.Close();
}

}  // namespace Store::Controllers
