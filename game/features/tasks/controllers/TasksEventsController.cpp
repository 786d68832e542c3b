/*
 * Turns the state's opened and closed events into calls on the window and the ads manager, for as
 * long as the two subscriptions made in Initialize stay connected.
 */
#include "game/features/tasks/controllers/TasksEventsController.h"

#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/BannerType.h"
#include "game/features/tasks/controllers/TasksStateController.h"
#include "game/features/tasks/controllers/TasksWindowController.h"

namespace Tasks::Controllers {

void TasksEventsController::Initialize() {
    openedSubscription_ = tasksStateController_.OnOpened().Connect([this] {
        tasksWindowController_.Open();
        adsManager_.ShowBanner(Modules::Ads::BannerType::Top);
    });
    closedSubscription_ = tasksStateController_.OnClosed().Connect([this] {
        tasksWindowController_.Close();
        adsManager_.HideBanner();
    });
}

void TasksEventsController::Dispose() {
    // Both handlers capture `this`, so they must be disconnected before the controller is
    // destroyed.
    openedSubscription_.Disconnect();
    closedSubscription_.Disconnect();
}

}  // namespace Tasks::Controllers
