/*
 * Settles at construction whether the task's reward can be granted, and lets derived rows claim
 * against that stored result. Claim relies on the derived class twice: State decides whether a
 * claim is taken at all, and UpdateView redraws the row afterwards.
 */
#include "game/features/tasks/controllers/TaskController.h"

#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "game/features/tasks/configs/TasksRemoteInfo.h"
#include "game/features/tasks/data/TasksData.h"
#include "platform/engine/Log.h"

namespace Tasks::Controllers {

TaskController::TaskController(const Rewards::Managers::RewardsFactory& rewardsFactory,
                               const Rewards::Managers::RewardsManager& rewardsManager,
                               const Configs::TaskRemoteInfo& info)
    : rewardsManager_(rewardsManager), label_(info.label) {
    if (!info.reward.readError.empty()) {
        rewardError_ = "its reward cannot be read: " + info.reward.readError;
    } else if (info.reward.data != nullptr &&
               !rewardsFactory.TryCreateModel(info.reward.data.get(), rewardModel_)) {
        rewardError_ = "its reward cannot be modelled";
    }
    if (!rewardError_.empty()) {
        Platform::ReportError("Tasks", "\"" + label_ + "\" cannot be claimed: " + rewardError_);
    }
}

void TaskController::Claim(Data::TaskData& data, const std::function<void()>& save) {
    if (State() != Models::TaskState::Done) {
        return;
    }
    if (!rewardError_.empty()) {
        Platform::ReportError("Tasks", "\"" + label_ + "\" is not claimed: " + rewardError_);
        return;
    }
    // TryApply must succeed before the flag is set; after a refusal nothing has been marked, so
    // the claim can be tried again.
    if (rewardModel_ != nullptr && !rewardsManager_.TryApply(*rewardModel_)) {
        Platform::ReportError("Tasks", "\"" + label_ + "\" is not claimed: its reward cannot be applied now");
        return;
    }
    // Set before the redraw and the save, so that both see the task as claimed.
    data.isClaimed = true;
    UpdateView();
    save();
}

}  // namespace Tasks::Controllers
