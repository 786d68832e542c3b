/*
 * Counts successful shares towards a task's target and shows the count in a row with a progress
 * bar. Go fills a request from fixed texts and the configured store link, then shows the sheet;
 * the result comes back through a callback that may arrive after the controller is gone. Only a
 * successful result changes the data, which is then shown and saved.
 */
#include "game/features/tasks/controllers/ShareTaskController.h"

#include <string>

#include "framework/core/configurations/ConfigurationsManager.h"
#include "game/core/common/configs/LinksConfigurationSO.h"
#include "game/features/tasks/configs/TasksRemoteInfo.h"
#include "game/features/tasks/controllers/TasksDataController.h"
#include "game/features/tasks/data/TasksData.h"
#include "game/features/tasks/models/TaskProgress.h"
#include "game/features/tasks/view/ProgressBarView.h"
#include "game/features/tasks/view/TaskView.h"
#include "platform/engine/Log.h"
#include "platform/share/ShareSheet.h"

namespace Tasks::Controllers {

// The first sheet in the list is used and the rest are ignored; an empty list leaves shareSheet_
// null, which is tolerated until Go is pressed. self_ shares a pointer to the controller without
// owning the controller, serving as a sign of life for callbacks.
ShareTaskController::ShareTaskController(
    TasksDataController& tasksDataController, std::vector<Platform::ShareSheet*> shareSheets,
    const Modules::Configurations::Managers::ConfigurationsManager& configurationsManager,
    const Rewards::Managers::RewardsFactory& rewardsFactory,
    const Rewards::Managers::RewardsManager& rewardsManager,
    std::shared_ptr<const Configs::ShareTaskRemoteInfo> remoteInfo, std::shared_ptr<Data::FillTaskData> data,
    View::TaskView& view)
    : TaskController(rewardsFactory, rewardsManager, *remoteInfo),
      tasksDataController_(tasksDataController),
      shareSheet_(shareSheets.empty() ? nullptr : shareSheets.front()),
      remoteInfo_(std::move(remoteInfo)),
      data_(std::move(data)),
      view_(view.GetHandle<View::TaskView>()),
      self_(std::make_shared<ShareTaskController*>(this)) {
    // If the configuration is not found, storePageUrl_ stays empty, and Go reports that just as it
    // does an empty setting.
    const Common::Configs::LinksConfigurationSO* links = nullptr;
    if (configurationsManager.TryGetConfiguration(links)) {
        storePageUrl_ = links->STORE_PAGE_URL;
    }
    if (View::ProgressBarView* bar = view.CreateProgressBarView()) {
        progressBarView_ = bar->GetHandle<View::ProgressBarView>();
    }
    view.SetLabel(remoteInfo_->label);
    goSubscription_ = view.OnGoButtonClicked().Connect([this] { View_OnGoButtonClicked(); });
    claimSubscription_ = view.OnClaimButtonClicked().Connect(
        [this] { Claim(*data_, [this] { tasksDataController_.Save(); }); });
    UpdateView();
}

Models::TaskState ShareTaskController::State() const {
    return Models::TaskProgress::StateOf(*data_);
}

void ShareTaskController::UpdateView() {
    if (View::TaskView* view = view_.Get()) {
        view->SetViewState(State());
    }
    if (View::ProgressBarView* bar = progressBarView_.Get()) {
        bar->SetProgress(static_cast<float>(data_->progress.value), static_cast<float>(data_->progress.max));
    }
}

// Both requirements are checked on each press, so a row that cannot share still shows its label
// and progress and can still be claimed.
void ShareTaskController::View_OnGoButtonClicked() {
    if (shareSheet_ == nullptr) {
        Platform::ReportError("Tasks",
                              "\"" + remoteInfo_->label + "\" cannot share: this run has no share sheet");
        return;
    }
    if (storePageUrl_.empty()) {
        Platform::ReportError(
            "Tasks", "\"" + remoteInfo_->label + "\" cannot share: the settings give no STORE_PAGE_URL");
        return;
    }
    // The request is a member reused by each press, so subject, text, link and callback are all
    // set again before it is shown.
    shareRequest_.SetSubject(std::string(SHARE_SUBJECT))
        .SetText(std::string(SHARE_TEXT))
        .SetLink(storePageUrl_)
        .SetCallback(
            [self = std::weak_ptr<ShareTaskController*>(self_)](const Platform::ShareResult& result) {
                // Destroying the controller releases self_, so the lock fails and a late result is
                // dropped. Capturing a shared_ptr instead would keep the lock succeeding with a
                // dangling pointer inside.
                if (const auto alive = self.lock()) {
                    (*alive)->ShareSheet_OnShared(result);
                }
            });
    shareSheet_->Show(shareRequest_);
}

void ShareTaskController::ShareSheet_OnShared(const Platform::ShareResult& result) {
    if (result.outcome != Platform::ShareOutcome::Shared) {
        return;
    }
    // From 2 of 3, one successful share gives 3, while any other outcome returned above and left
    // 2. The data changes before the view and the save, since both work from it.
    data_->progress.value = Models::TaskProgress::Add(data_->progress.value, 1);
    UpdateView();
    tasksDataController_.Save();
}

}  // namespace Tasks::Controllers
