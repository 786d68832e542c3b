/*
 * Moves the streak's record between memory and the data manager under one save key, so what one
 * run saves is what the next run loads.
 */
#include "game/features/dailyrewards/controllers/DailyRewardsDataController.h"

#include "game/core/common/keys/SaveKeys.h"

namespace DailyRewards::Controllers {

using Common::Keys::SaveKeys;

void DailyRewardsDataController::Load() {
    data_ = dataManager_.Load(SaveKeys::DAILY_REWARDS_SAVE_KEY, Data::DailyRewardsData());
}

void DailyRewardsDataController::Save() {
    dataManager_.Save(SaveKeys::DAILY_REWARDS_SAVE_KEY, data_);
}

}  // namespace DailyRewards::Controllers
