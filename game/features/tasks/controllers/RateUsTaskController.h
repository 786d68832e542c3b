#pragma once

#include <memory>
#include <string_view>

#include "framework/core/signals/SignalsManager.h"
#include "game/features/tasks/controllers/TaskController.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::States {
class StatesManager;
}
namespace Tasks::Configs {
class RateUsRemoteInfo;
}
namespace Tasks::Data {
class SimpleTaskData;
}
namespace Tasks::View {
class TaskView;
}

namespace Tasks::Controllers {

class TasksDataController;

// A row done once the player presses Rate in the rate-us dialog (RateSignal, which the
// row builder declares before any row subscribes), whatever the stars. Go opens the
// dialog over the tasks screen; while the dialog is on layer 0's stack Go does nothing,
// so a second press never stacks a second dialog.
class RateUsTaskController final : public TaskController {
public:
    // The key of the rate-us dialog's state.
    static constexpr std::string_view RATE_US_STATE = "RateUsStateController";

    using Dependencies =
        Platform::DI::Types<TasksDataController&, Modules::Signals::SignalsManager&,
                            Modules::States::StatesManager&, const Rewards::Managers::RewardsFactory&,
                            const Rewards::Managers::RewardsManager&,
                            std::shared_ptr<const Configs::RateUsRemoteInfo>,
                            std::shared_ptr<Data::SimpleTaskData>, View::TaskView&>;

    RateUsTaskController(TasksDataController& tasksDataController,
                         Modules::Signals::SignalsManager& signalsManager,
                         Modules::States::StatesManager& statesManager,
                         const Rewards::Managers::RewardsFactory& rewardsFactory,
                         const Rewards::Managers::RewardsManager& rewardsManager,
                         std::shared_ptr<const Configs::RateUsRemoteInfo> remoteInfo,
                         std::shared_ptr<Data::SimpleTaskData> data, View::TaskView& view);

    Models::TaskState State() const override;

private:
    void UpdateView() override;
    void View_OnGoButtonClicked();
    bool DialogIsOpen() const;

    TasksDataController& tasksDataController_;
    Modules::States::StatesManager& statesManager_;
    std::shared_ptr<const Configs::RateUsRemoteInfo> remoteInfo_;
    std::shared_ptr<Data::SimpleTaskData> data_;
    Platform::Handle<View::TaskView> view_;
    Modules::Signals::SignalsManager::Token rateSubscription_;
    Platform::Connection goSubscription_;
    Platform::Connection claimSubscription_;
};

}  // namespace Tasks::Controllers
