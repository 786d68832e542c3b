#pragma once

#include <memory>
#include <string>

#include "game/features/store/configs/StoreRemoteInfo.h"
#include "game/features/store/models/StoreItemModel.h"
#include "platform/di/Types.h"

namespace Items::Currency::Factories {
class CurrencyFactory;
}
namespace Rewards::Managers {
class RewardsFactory;
}

namespace Store::Managers {

// Builds the live models of the store's items.
class StoreFactory {
public:
    using Dependencies = Platform::DI::Types<const Rewards::Managers::RewardsFactory&,
                                             const Items::Currency::Factories::CurrencyFactory&>;

    StoreFactory(const Rewards::Managers::RewardsFactory& rewardsFactory,
                 const Items::Currency::Factories::CurrencyFactory& currencyFactory)
        : rewardsFactory_(rewardsFactory), currencyFactory_(currencyFactory) {}

    // A model of `info`: a reward model for each reward in order, then the price
    // model. False and null when a reward cannot be modelled (it is null, unreadable
    // or of a key without a currency configuration) or the price is negative (or not a
    // number) or its currency has no configuration; `error` then says which, in one line. An item without
    // rewards makes a model. `info` must outlive the model.
    bool TryCreateStoreModel(const Configs::StoreItemRemoteInfo& info,
                             std::shared_ptr<Models::StoreItemModel>& storeItemModel,
                             std::string& error) const;

private:
    const Rewards::Managers::RewardsFactory& rewardsFactory_;
    const Items::Currency::Factories::CurrencyFactory& currencyFactory_;
};

}  // namespace Store::Managers
