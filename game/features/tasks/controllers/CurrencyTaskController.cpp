/*
 * Turns wallet gains of one currency into saved task progress and mirrors that progress in a task
 * row. The constructor wires everything: wallet changes update the shared task data, then the
 * view, then the save, while the row's buttons lead to navigation or to the base class's claim.
 * The state is worked out from the data on each request, so nothing here has to be kept in step
 * with it.
 */
#include "game/features/tasks/controllers/CurrencyTaskController.h"

#include "framework/ui/states/StateArguments.h"
#include "framework/ui/states/StatesManager.h"
#include "game/core/items/AmountExtensions.h"
#include "game/core/player/controllers/PlayerCurrencyController.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/tasks/configs/TasksRemoteInfo.h"
#include "game/features/tasks/controllers/TasksDataController.h"
#include "game/features/tasks/data/TasksData.h"
#include "game/features/tasks/models/TaskProgress.h"
#include "game/features/tasks/view/ProgressBarView.h"
#include "game/features/tasks/view/TaskView.h"
#include "platform/ui/Text.h"

namespace Tasks::Controllers {

using Modules::States::StateArguments;
using Modules::States::StateOptions;

// The base class reads *remoteInfo before the member initializer moves the pointer away, because
// bases are constructed first. The views are kept as handles, since they may be destroyed before
// this controller.
CurrencyTaskController::CurrencyTaskController(
    Modules::States::StatesManager& statesManager, Player::Managers::PlayerManager& playerManager,
    TasksDataController& tasksDataController, const Rewards::Managers::RewardsFactory& rewardsFactory,
    const Rewards::Managers::RewardsManager& rewardsManager,
    std::shared_ptr<const Configs::CurrencyTaskRemoteInfo> remoteInfo,
    std::shared_ptr<Data::FillTaskData> data, View::TaskView& view)
    : TaskController(rewardsFactory, rewardsManager, *remoteInfo),
      statesManager_(statesManager),
      tasksDataController_(tasksDataController),
      remoteInfo_(std::move(remoteInfo)),
      data_(std::move(data)),
      view_(view.GetHandle<View::TaskView>()) {
    Player::Controllers::PlayerCurrencyController* wallet = nullptr;
    playerManager.TryGetController(wallet);
    if (View::ProgressBarView* bar = view.CreateProgressBarView()) {
        progressBarView_ = bar->GetHandle<View::ProgressBarView>();
    }
    // Without a wallet controller the row still shows its saved progress and can be claimed, but
    // nothing advances it.
    if (wallet != nullptr) {
        currencySubscription_ = wallet->OnCurrencyChanged().Connect(
            [this](const Player::Controllers::PlayerCurrencyController::CurrencyModelPtr& model) {
                // Spending gives a negative delta and is skipped, so progress never falls here.
                // The negated comparison also rejects NaN.
                if (model == nullptr || model->Key() != remoteInfo_->currency.key ||
                    !(model->Delta() > 0.0f)) {
                    return;
                }
                // A delta of 2.7 adds 2 to the progress; one of 0.6 adds 0, yet the view update
                // and the save still follow.
                data_->progress.value = Models::TaskProgress::Add(
                    data_->progress.value,
                    Items::Currency::AmountExtensions::ToWholeCurrency(model->Delta()));
                UpdateView();
                tasksDataController_.Save();
            });
    }
    view.SetLabel(remoteInfo_->label);
    goSubscription_ = view.OnGoButtonClicked().Connect([this] { View_OnGoButtonClicked(); });
    // Saving is handed to Claim as a callback, so the base class decides when it runs.
    claimSubscription_ = view.OnClaimButtonClicked().Connect(
        [this] { Claim(*data_, [this] { tasksDataController_.Save(); }); });
    // Comes after the bar's handle is stored, so the first refresh already shows the saved
    // progress.
    UpdateView();
}

Models::TaskState CurrencyTaskController::State() const {
    return Models::TaskProgress::StateOf(*data_);
}

void CurrencyTaskController::UpdateView() {
    if (View::TaskView* view = view_.Get()) {
        view->SetViewState(State());
    }
    if (View::ProgressBarView* bar = progressBarView_.Get()) {
        bar->SetProgress(static_cast<float>(data_->progress.value), static_cast<float>(data_->progress.max));
    }
}

void CurrencyTaskController::View_OnGoButtonClicked() {
    // The order matters: the second state is linked to the last one on the stack, which must
    // already be the one opened first.
    statesManager_.Open(StateArguments("MiningStateController", StateOptions::ClosePreviousAndAddToStack, 0))
        .Open(StateArguments("HUDStateController", StateOptions::LinkWithLastOnStack, 0));
}

}  // namespace Tasks::Controllers
