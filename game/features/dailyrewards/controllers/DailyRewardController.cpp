/*
 * Binds one reward card to its view and handles its claim button. The constructor fills the view,
 * subscribes to the button and picks the first state by comparing the card's day with the current
 * streak day. A press then goes through the rewards manager to the day controller, and SetState
 * keeps the stored state and the view in step. The model must carry a reward, as it is
 * dereferenced without a check.
 */
#include "game/features/dailyrewards/controllers/DailyRewardController.h"

#include <string>

#include "game/features/dailyrewards/controllers/DailyRewardsDayController.h"
#include "game/features/dailyrewards/view/DailyRewardView.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "platform/engine/Log.h"

namespace DailyRewards::Controllers {

using Models::DailyRewardState;

DailyRewardController::DailyRewardController(const Rewards::Managers::RewardsManager& rewardsManager,
                                             DailyRewardsDayController& dailyRewardsDayController,
                                             Player::Managers::PlayerManager& /*playerManager*/,
                                             std::shared_ptr<const Models::DailyRewardModel> model,
                                             View::DailyRewardView& view)
    : Controller(std::move(model), view.GetHandle<View::DailyRewardView>()),
      rewardsManager_(rewardsManager),
      dailyRewardsDayController_(dailyRewardsDayController) {
    view.SetCurrencyImage(Model->rewardModel->Icon());
    view.SetCurrencyText(Model->rewardModel->Description());
    const std::int32_t day = Model->remoteInfo.day;
    view.SetDayText(day);
    // The callback captures this controller, so the connection is kept as a member to tie the
    // subscription to it.
    claimSubscription_ = view.OnClaimButtonClicked().Connect([this] { View_OnClaimButtonClicked(); });

    const std::int32_t currentDay = dailyRewardsDayController_.CurrentDay();
    if (currentDay < day) {
        // On streak day 3, the card of day 4 is NotAvailable, that of day 2 Claimed, and that of
        // day 3 depends on IsClaimed.
        SetState(DailyRewardState::NotAvailable);
    } else if (currentDay > day || dailyRewardsDayController_.IsClaimed()) {
        SetState(DailyRewardState::Claimed);
    } else {
        SetState(DailyRewardState::Available);
    }
}

void DailyRewardController::SetState(DailyRewardState state) {
    // Stored even when the view is gone, since the press handler decides by this value and not by
    // what is shown.
    state_ = state;
    if (View::DailyRewardView* view = Presenter().Get()) {
        view->SetViewState(state);
    }
}

void DailyRewardController::View_OnClaimButtonClicked() {
    if (state_ != DailyRewardState::Available) {
        return;
    }
    if (!rewardsManager_.TryApply(*Model->rewardModel)) {
        Platform::ReportError("Daily rewards", "the reward of day " + std::to_string(Model->remoteInfo.day) +
                                                   " cannot be applied now; the card stays claimable");
        return;
    }
    // Reached only once the reward was applied, so a failed attempt does not use up the day.
    dailyRewardsDayController_.SetClaimed(true);
    SetState(DailyRewardState::Claimed);
}

}  // namespace DailyRewards::Controllers
