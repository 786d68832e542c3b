#pragma once

#include <memory>

#include "game/features/rewards/configs/RewardData.h"
#include "game/features/rewards/models/RewardModel.h"
#include "platform/di/Types.h"

namespace Items::Currency::Factories {
class CurrencyFactory;
}
namespace Modifications::Managers {
class ModificationsFactory;
}

namespace Rewards::Managers {

// Turns configured rewards into live models.
class RewardsFactory {
public:
    using Dependencies = Platform::DI::Types<const Items::Currency::Factories::CurrencyFactory&,
                                             const Modifications::Managers::ModificationsFactory&>;

    RewardsFactory(const Items::Currency::Factories::CurrencyFactory& currencyFactory,
                   const Modifications::Managers::ModificationsFactory& modificationsFactory)
        : currencyFactory_(currencyFactory), modificationsFactory_(modificationsFactory) {}

    // A new model of `data`, tried as a currency, a resource, then a modification
    // reward (a class derived from one counts as it). False and null for no data,
    // another kind, or a reward whose currency, resource or modification cannot be
    // modelled (a key without a currency configuration, an unknown modification).
    bool TryCreateModel(const Configs::RewardData* data,
                        std::shared_ptr<Models::RewardModel>& rewardModel) const;

private:
    const Items::Currency::Factories::CurrencyFactory& currencyFactory_;
    const Modifications::Managers::ModificationsFactory& modificationsFactory_;
};

}  // namespace Rewards::Managers
