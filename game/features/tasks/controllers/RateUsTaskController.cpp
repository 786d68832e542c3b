/*
 * Completes a task from a signal instead of from counted progress, so the row has no bar and its
 * state rests on two saved flags. Go only opens the dialog and changes no data; the flag is set
 * when the signal arrives, and the row and the save follow from it. Claiming is left to the base
 * class, with a save passed in as a callback.
 */
#include "game/features/tasks/controllers/RateUsTaskController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StatesManager.h"
#include "game/features/tasks/configs/TasksRemoteInfo.h"
#include "game/features/tasks/controllers/TasksDataController.h"
#include "game/features/tasks/data/TasksData.h"
#include "game/features/tasks/signals/RateSignal.h"
#include "game/features/tasks/view/TaskView.h"

namespace Tasks::Controllers {

using Models::TaskState;

// As bases are constructed first, the base class can read *remoteInfo before the pointer is moved
// into its member.
RateUsTaskController::RateUsTaskController(TasksDataController& tasksDataController,
                                           Modules::Signals::SignalsManager& signalsManager,
                                           Modules::States::StatesManager& statesManager,
                                           const Rewards::Managers::RewardsFactory& rewardsFactory,
                                           const Rewards::Managers::RewardsManager& rewardsManager,
                                           std::shared_ptr<const Configs::RateUsRemoteInfo> remoteInfo,
                                           std::shared_ptr<Data::SimpleTaskData> data, View::TaskView& view)
    : TaskController(rewardsFactory, rewardsManager, *remoteInfo),
      tasksDataController_(tasksDataController),
      statesManager_(statesManager),
      remoteInfo_(std::move(remoteInfo)),
      data_(std::move(data)),
      view_(view.GetHandle<View::TaskView>()) {
    view.SetLabel(remoteInfo_->label);
    goSubscription_ = view.OnGoButtonClicked().Connect([this] { View_OnGoButtonClicked(); });
    claimSubscription_ = view.OnClaimButtonClicked().Connect(
        [this] { Claim(*data_, [this] { tasksDataController_.Save(); }); });
    // The signal carries no task identity here, so it completes this row even if the dialog was
    // opened from elsewhere. A repeated signal leaves isClaimed alone, so a claimed row stays
    // claimed.
    rateSubscription_ = signalsManager.Subscribe<Signals::RateSignal>([this] {
        data_->isDone = true;
        UpdateView();
        tasksDataController_.Save();
    });
    UpdateView();
}

// isDone is tested first, so isClaimed counts only for a finished task: with isDone false the
// result is InProgress whatever isClaimed holds.
TaskState RateUsTaskController::State() const {
    if (!data_->isDone) {
        return TaskState::InProgress;
    }
    return data_->isClaimed ? TaskState::Claimed : TaskState::Done;
}

void RateUsTaskController::View_OnGoButtonClicked() {
    if (DialogIsOpen()) {
        return;
    }
    statesManager_.Open(Modules::States::StateArguments(std::string(RATE_US_STATE),
                                                        Modules::States::StateOptions::AddToStack, 0));
}

// Finding the state by key is not enough to call it open, so the pointer found is also looked for
// in the stack of layer 0. A null result, or a state absent from that stack, lets Go open the
// dialog.
bool RateUsTaskController::DialogIsOpen() const {
    const Modules::States::IStatable* dialog = statesManager_.Find(std::string(RATE_US_STATE));
    if (dialog == nullptr) {
        return false;
    }
    const std::vector<Modules::States::IStatable*> stack = statesManager_.Stack(0);
    return std::find(stack.begin(), stack.end(), dialog) != stack.end();
}

void RateUsTaskController::UpdateView() {
    // The row may have been destroyed while the controller still receives signals; the data is
    // then updated without a view.
    if (View::TaskView* view = view_.Get()) {
        view->SetViewState(State());
    }
}

}  // namespace Tasks::Controllers
