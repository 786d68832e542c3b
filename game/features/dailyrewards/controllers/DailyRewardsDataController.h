#pragma once

#include "framework/services/data/DataManager.h"
#include "game/features/dailyrewards/data/DailyRewardsData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Types.h"

namespace DailyRewards::Controllers {

// Owns the streak's saved record: loads it in the initialise hook, saves it on
// request and in the dispose hook.
class DailyRewardsDataController final : public Platform::DI::IInitializable,
                                         public Platform::DI::IDisposable {
public:
    using Interfaces = Platform::DI::Types<Platform::DI::IInitializable, Platform::DI::IDisposable>;
    using Dependencies = Platform::DI::Types<Modules::Data::Managers::DataManager&>;

    explicit DailyRewardsDataController(Modules::Data::Managers::DataManager& dataManager)
        : dataManager_(dataManager) {}

    // Loads the record stored under "daily_rewards_save_key"; (0, false) when none is
    // stored or it cannot be read.
    void Load();
    // Writes the record under "daily_rewards_save_key".
    void Save();

    void Initialize() override { Load(); }
    void Dispose() override { Save(); }

    Data::DailyRewardsData& DailyRewardsData() { return data_; }
    const Data::DailyRewardsData& DailyRewardsData() const { return data_; }

private:
    Modules::Data::Managers::DataManager& dataManager_;
    Data::DailyRewardsData data_;
};

}  // namespace DailyRewards::Controllers
