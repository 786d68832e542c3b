#pragma once

#include <memory>

#include "framework/core/architecture/Controller.h"
#include "game/features/dailyrewards/models/DailyRewardModel.h"
#include "game/features/dailyrewards/models/DailyRewardState.h"
#include "platform/core/Event.h"
#include "platform/di/Types.h"
#include "platform/engine/Handle.h"

namespace Player::Managers {
class PlayerManager;
}
namespace Rewards::Managers {
class RewardsManager;
}
namespace DailyRewards::View {
class DailyRewardView;
}

namespace DailyRewards::Controllers {

class DailyRewardsDayController;

// One card of the streak. It fills the card from its model and sets its state once,
// from the rolled streak day: a day before it Claimed, a day after it NotAvailable,
// its own day Available, or Claimed when that day was claimed.
//
// A press claims only while the card is Available: the reward is applied and, only
// when it applied, the day is stored as claimed and the card becomes Claimed. A
// reward that does not apply leaves the card Available and stores nothing, with one
// error line.
class DailyRewardController
    : public Modules::Architecture::Controllers::Controller<std::shared_ptr<const Models::DailyRewardModel>,
                                                            Platform::Handle<View::DailyRewardView>> {
public:
    using Dependencies =
        Platform::DI::Types<const Rewards::Managers::RewardsManager&, DailyRewardsDayController&,
                            Player::Managers::PlayerManager&, std::shared_ptr<const Models::DailyRewardModel>,
                            View::DailyRewardView&>;

    DailyRewardController(const Rewards::Managers::RewardsManager& rewardsManager,
                          DailyRewardsDayController& dailyRewardsDayController,
                          Player::Managers::PlayerManager& playerManager,
                          std::shared_ptr<const Models::DailyRewardModel> model, View::DailyRewardView& view);
    DailyRewardController(const DailyRewardController&) = delete;
    DailyRewardController& operator=(const DailyRewardController&) = delete;

    Models::DailyRewardState State() const { return state_; }

private:
    void SetState(Models::DailyRewardState state);
    void View_OnClaimButtonClicked();

    const Rewards::Managers::RewardsManager& rewardsManager_;
    DailyRewardsDayController& dailyRewardsDayController_;
    Models::DailyRewardState state_ = Models::DailyRewardState::None;
    Platform::Connection claimSubscription_;
};

}  // namespace DailyRewards::Controllers
