#pragma once

#include <memory>
#include <vector>

#include "game/features/tasks/controllers/TaskController.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"
#include "platform/share/ShareRequest.h"

namespace Modules::Configurations::Managers {
class ConfigurationsManager;
}
namespace Platform {
class ShareSheet;
}
namespace Tasks::Configs {
class ShareTaskRemoteInfo;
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

// A row that counts the shares of the game through the share sheet towards a count.
// Go shows the sheet with one request, reused for every share: the subject "Zindara",
// the text "Join us and earn coins with Zindara!" and the game's store-page link from
// the settings (never from remote data). Each share reported as shared adds 1 (held at
// the end of a 32-bit integer, not capped at the count); not shared or undetermined
// changes nothing. Without a share sheet or a store-page link Go is refused with one
// error line.
class ShareTaskController final : public TaskController {
public:
    static constexpr std::string_view SHARE_SUBJECT = "Zindara";
    static constexpr std::string_view SHARE_TEXT = "Join us and earn coins with Zindara!";

    using Dependencies = Platform::DI::Types<TasksDataController&, std::vector<Platform::ShareSheet*>,
                                             const Modules::Configurations::Managers::ConfigurationsManager&,
                                             const Rewards::Managers::RewardsFactory&,
                                             const Rewards::Managers::RewardsManager&,
                                             std::shared_ptr<const Configs::ShareTaskRemoteInfo>,
                                             std::shared_ptr<Data::FillTaskData>, View::TaskView&>;

    // `shareSheets` holds the run's share sheet, or nothing in a run without one.
    ShareTaskController(TasksDataController& tasksDataController,
                        std::vector<Platform::ShareSheet*> shareSheets,
                        const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager,
                        const Rewards::Managers::RewardsFactory& rewardsFactory,
                        const Rewards::Managers::RewardsManager& rewardsManager,
                        std::shared_ptr<const Configs::ShareTaskRemoteInfo> remoteInfo,
                        std::shared_ptr<Data::FillTaskData> data, View::TaskView& view);

    Models::TaskState State() const override;

private:
    void UpdateView() override;
    void View_OnGoButtonClicked();
    void ShareSheet_OnShared(const Platform::ShareResult& result);

    TasksDataController& tasksDataController_;
    Platform::ShareSheet* shareSheet_ = nullptr;
    std::string storePageUrl_;
    std::shared_ptr<const Configs::ShareTaskRemoteInfo> remoteInfo_;
    std::shared_ptr<Data::FillTaskData> data_;
    Platform::Handle<View::TaskView> view_;
    Platform::Handle<View::ProgressBarView> progressBarView_;
    Platform::ShareRequest shareRequest_;
    Platform::Connection goSubscription_;
    Platform::Connection claimSubscription_;
    // Expires with the controller, so that a result arriving later changes nothing.
    std::shared_ptr<ShareTaskController*> self_;
};

}  // namespace Tasks::Controllers
