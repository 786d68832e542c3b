/*
 * Rolls the streak day at start from the number of local calendar days since the last exit. The
 * day and its flag live twice, in this controller's fields and in the data controller's record,
 * and the setters change both and save. The record must be loaded before the roll, which takes its
 * starting values from it.
 */
#include "game/features/dailyrewards/controllers/DailyRewardsDayController.h"

#include <limits>

#include "game/core/game/controllers/GameTimeController.h"
#include "game/core/game/time/GameClock.h"
#include "game/features/dailyrewards/controllers/DailyRewardsDataController.h"

namespace DailyRewards::Controllers {
namespace {

// The day after `day`; a streak that has not begun (below 1) begins at 1, and the
// longest streak stays where it is.
std::int32_t NextDay(std::int32_t day) {
    if (day < 1) {
        return 1;
    }
    // Adding 1 to the largest int32 would overflow, which is undefined for signed integers.
    return day == std::numeric_limits<std::int32_t>::max() ? day : day + 1;
}

}  // namespace

void DailyRewardsDayController::Execute() {
    const Data::DailyRewardsData& data = dailyRewardsDataController_.DailyRewardsData();
    currentDay_ = data.currentDay;
    isClaimed_ = data.isClaimed;

    // Counts dates, not elapsed hours: an exit at 23:59 and a start at 00:01 give 1 after two
    // minutes.
    const int days = clock_.LocalDaysBetween(gameTimeController_.LastExit(), clock_.UtcNow());
    if (days == 0) {
        SetCurrentDay(currentDay_ < 1 ? 1 : currentDay_);
        SetClaimed(isClaimed_);
    } else if (days == 1) {
        SetCurrentDay(NextDay(currentDay_));
        SetClaimed(false);
    } else {
        SetCurrentDay(1);
        SetClaimed(false);
    }
    // Has to follow the comparison: saved earlier, the last exit would already be now, and the
    // difference would come out as 0 at each start.
    gameTimeController_.SaveExitMoment();
}

void DailyRewardsDayController::SetCurrentDay(std::int32_t day) {
    currentDay_ = day;
    dailyRewardsDataController_.DailyRewardsData().currentDay = day;
    dailyRewardsDataController_.Save();
}

void DailyRewardsDayController::SetClaimed(bool isClaimed) {
    isClaimed_ = isClaimed;
    dailyRewardsDataController_.DailyRewardsData().isClaimed = isClaimed;
    dailyRewardsDataController_.Save();
}

}  // namespace DailyRewards::Controllers
