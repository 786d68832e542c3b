/*
 * Builds the streak's cards in the tasks window from the remote settings. Execute needs both the
 * settings and the window, and reports and stops if either is absent. It then walks the entries in
 * order, turning each into a reward model, a view and a card controller. An entry that fails at
 * one of these steps is reported and skipped, so the rest still get their cards.
 */
#include "game/features/dailyrewards/controllers/DailyRewardsController.h"

#include <memory>
#include <string>

#include "framework/core/di/DIManager.h"
#include "game/core/player/managers/PlayerManager.h"
#include "game/features/dailyrewards/controllers/DailyRewardController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsDayController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsRemoteController.h"
#include "game/features/dailyrewards/controllers/DailyRewardsWindowController.h"
#include "game/features/dailyrewards/view/DailyRewardView.h"
#include "game/features/rewards/managers/RewardsFactory.h"
#include "game/features/rewards/managers/RewardsManager.h"
#include "game/features/tasks/windows/TasksWindow.h"
#include "platform/engine/Log.h"

namespace DailyRewards::Controllers {
namespace {

// The index is the zero-based position in the settings list, not the streak day.
void ReportCardError(std::size_t index, const std::string& reason) {
    Platform::ReportError("Daily rewards", "card " + std::to_string(index) + " is left out: " + reason);
}

}  // namespace

void DailyRewardsController::Execute() {
    const Configs::DailyRewardsRemoteInfo* remoteInfo = dailyRewardsRemoteController_.RemoteInfo();
    if (remoteInfo == nullptr) {
        Platform::ReportError("Daily rewards",
                              "the remote defaults hold no DailyRewardsRemoteInfo (\"" +
                                  std::string(Configs::DailyRewardsRemoteInfo::addToRemote.searchName) +
                                  "\"); there are no cards");
        return;
    }
    Tasks::Windows::TasksWindow* window = dailyRewardsWindowController_.Window();
    if (window == nullptr) {
        Platform::ReportError("Daily rewards",
                              "the windows settings hold no tasks window; there are no cards");
        return;
    }
    for (std::size_t index = 0; index < remoteInfo->infos.size(); ++index) {
        const std::optional<Configs::DailyRewardRemoteInfo>& info = remoteInfo->infos[index];
        // An empty slot still counts in the index: with the second of three entries null, card 1
        // is reported and entries 0 and 2 go on.
        if (!info) {
            ReportCardError(index, "the entry is empty");
            continue;
        }
        std::shared_ptr<Rewards::Models::RewardModel> reward;
        // The reward is modelled before a view is requested, so an entry with an unusable reward
        // leaves no blank card in the window.
        if (!rewardsFactory_.TryCreateModel(info->reward.data.get(), reward)) {
            // A stored read error means the data was there but could not be read, and its text is
            // passed on; otherwise the general reason is given.
            ReportCardError(index, info->reward.readError.empty()
                                       ? "its reward is missing or cannot be modelled"
                                       : "its reward cannot be read: " + info->reward.readError);
            continue;
        }
        View::DailyRewardView* view = window->CreateDailyRewardView();
        if (view == nullptr) {
            ReportCardError(index, "the tasks window cannot make a card");
            continue;
        }
        // Only the model and the view belong to this card and are passed here; the controller's
        // other dependencies are left to the container. The reward is moved, so the model takes
        // over this pointer.
        diManager_.Instantiate<DailyRewardController>(
            std::make_shared<const Models::DailyRewardModel>(*info, std::move(reward)), *view);
    }
}

}  // namespace DailyRewards::Controllers
