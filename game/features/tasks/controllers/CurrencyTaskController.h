#pragma once

#include <memory>

#include "game/features/tasks/controllers/TaskController.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Modules::States {
class StatesManager;
}
namespace Player::Managers {
class PlayerManager;
}
namespace Tasks::Configs {
class CurrencyTaskRemoteInfo;
}
namespace Tasks::Data {
class FillTaskData;
}
namespace Tasks::View {
class ProgressBarView;
class TaskView;
}  // namespace Tasks::View

namespace Tasks::Controllers {

class TasksDataController;

// A row that counts what the player earns of one currency towards a target. Each
// wallet change of that currency by more than 0 adds its amount, truncated toward zero
// (a gain below 1 adds nothing), held at the ends of a 32-bit integer; the progress is
// not capped and keeps counting once complete or claimed. The bar shows the progress
// in every state. Go opens the home screen and then the HUD with plain arguments, so
// the header keeps its state.
class CurrencyTaskController final : public TaskController {
public:
    using Dependencies =
        Platform::DI::Types<Modules::States::StatesManager&, Player::Managers::PlayerManager&,
                            TasksDataController&, const Rewards::Managers::RewardsFactory&,
                            const Rewards::Managers::RewardsManager&,
                            std::shared_ptr<const Configs::CurrencyTaskRemoteInfo>,
                            std::shared_ptr<Data::FillTaskData>, View::TaskView&>;

    CurrencyTaskController(Modules::States::StatesManager& statesManager,
                           Player::Managers::PlayerManager& playerManager,
                           TasksDataController& tasksDataController,
                           const Rewards::Managers::RewardsFactory& rewardsFactory,
                           const Rewards::Managers::RewardsManager& rewardsManager,
                           std::shared_ptr<const Configs::CurrencyTaskRemoteInfo> remoteInfo,
                           std::shared_ptr<Data::FillTaskData> data, View::TaskView& view);

    Models::TaskState State() const override;

private:
    void UpdateView() override;
    void View_OnGoButtonClicked();

    Modules::States::StatesManager& statesManager_;
    TasksDataController& tasksDataController_;
    std::shared_ptr<const Configs::CurrencyTaskRemoteInfo> remoteInfo_;
    std::shared_ptr<Data::FillTaskData> data_;
    Platform::Handle<View::TaskView> view_;
    Platform::Handle<View::ProgressBarView> progressBarView_;
    Platform::Connection currencySubscription_;
    Platform::Connection goSubscription_;
    Platform::Connection claimSubscription_;
};

}  // namespace Tasks::Controllers
