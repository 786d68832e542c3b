#pragma once

#include <cstdint>

#include "framework/core/loop/IExecutable.h"
#include "platform/di/Types.h"

namespace Game::Controllers {
class GameTimeController;
}
namespace Game::Time {
class GameClock;
}

namespace DailyRewards::Controllers {

class DailyRewardsDataController;

// The streak day and its claim flag, rolled once at start. The roll compares the
// calendar dates, in the device's local time zone, of the last exit and of now:
//
// - the same date keeps the day and its flag (a streak that has not begun starts at
//   day 1);
// - the next date moves the day on by one, unclaimed;
// - any other difference (two days or more, or a date before the last exit after the
//   clock was moved back) restarts the streak at day 1, unclaimed.
//
// Right after the roll the last exit is saved as now, so a game that is killed
// without its teardown and started again rolls from this start, not the old exit.
class DailyRewardsDayController final : public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IExecutable>;
    using Dependencies =
        Platform::DI::Types<DailyRewardsDataController&, Game::Controllers::GameTimeController&,
                            const Game::Time::GameClock&>;

    DailyRewardsDayController(DailyRewardsDataController& dailyRewardsDataController,
                              Game::Controllers::GameTimeController& gameTimeController,
                              const Game::Time::GameClock& clock)
        : dailyRewardsDataController_(dailyRewardsDataController),
          gameTimeController_(gameTimeController),
          clock_(clock) {}

    // The day roll (see the class comment). Run once, after the last exit was read.
    void Execute() override;

    // Sets the streak day, in the record too, and saves it.
    void SetCurrentDay(std::int32_t day);
    // Sets the day's claim flag, in the record too, and saves it.
    void SetClaimed(bool isClaimed);

    std::int32_t CurrentDay() const { return currentDay_; }
    bool IsClaimed() const { return isClaimed_; }

private:
    DailyRewardsDataController& dailyRewardsDataController_;
    Game::Controllers::GameTimeController& gameTimeController_;
    const Game::Time::GameClock& clock_;
    std::int32_t currentDay_ = 0;
    bool isClaimed_ = false;
};

}  // namespace DailyRewards::Controllers
