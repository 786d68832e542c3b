#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace Modules::Ads {
class AdsManager;
}

namespace Tasks::Controllers {

class TasksStateController;
class TasksWindowController;

// Ties the tasks window and the top banner to the tasks' state: when the state opens,
// the window shows and then the banner; when it closes, the window hides and then the
// banner.
class TasksEventsController final : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies =
        Platform::DI::Types<Modules::Ads::AdsManager&, TasksStateController&, TasksWindowController&>;

    TasksEventsController(Modules::Ads::AdsManager& adsManager, TasksStateController& tasksStateController,
                          TasksWindowController& tasksWindowController)
        : adsManager_(adsManager),
          tasksStateController_(tasksStateController),
          tasksWindowController_(tasksWindowController) {}

    // Follows the state's openings and closings.
    void Initialize() override;
    // Stops following them.
    void Dispose() override;

private:
    Modules::Ads::AdsManager& adsManager_;
    TasksStateController& tasksStateController_;
    TasksWindowController& tasksWindowController_;
    Platform::Connection openedSubscription_;
    Platform::Connection closedSubscription_;
};

}  // namespace Tasks::Controllers
