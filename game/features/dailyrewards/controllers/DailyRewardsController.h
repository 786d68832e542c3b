#pragma once

#include "framework/core/loop/IExecutable.h"
#include "platform/di/Types.h"

namespace Modules::DI {
class DIManager;
}
namespace Rewards::Managers {
class RewardsFactory;
}

namespace DailyRewards::Controllers {

class DailyRewardsRemoteController;
class DailyRewardsWindowController;

// Builds the streak's cards once, at start, after the day roll: one card and its
// controller in the tasks window for each entry of the remote record, in record
// order. An entry that is empty or whose reward cannot be modelled gets no card and
// is reported on one line; without a record or a window there are no cards, also
// reported.
class DailyRewardsController final : public Modules::Loop::IExecutable {
public:
    using Interfaces = Platform::DI::Types<Modules::Loop::IExecutable>;
    using Dependencies =
        Platform::DI::Types<Modules::DI::DIManager&, const Rewards::Managers::RewardsFactory&,
                            const DailyRewardsRemoteController&, DailyRewardsWindowController&>;

    DailyRewardsController(Modules::DI::DIManager& diManager,
                           const Rewards::Managers::RewardsFactory& rewardsFactory,
                           const DailyRewardsRemoteController& dailyRewardsRemoteController,
                           DailyRewardsWindowController& dailyRewardsWindowController)
        : diManager_(diManager),
          rewardsFactory_(rewardsFactory),
          dailyRewardsRemoteController_(dailyRewardsRemoteController),
          dailyRewardsWindowController_(dailyRewardsWindowController) {}

    // Builds the cards (see the class comment). Run once.
    void Execute() override;

private:
    Modules::DI::DIManager& diManager_;
    const Rewards::Managers::RewardsFactory& rewardsFactory_;
    const DailyRewardsRemoteController& dailyRewardsRemoteController_;
    DailyRewardsWindowController& dailyRewardsWindowController_;
};

}  // namespace DailyRewards::Controllers
