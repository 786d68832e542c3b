#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/core/items/CurrencyModel.h"
#include "game/features/rewards/models/RewardModel.h"
#include "game/features/store/configs/StoreRemoteInfo.h"

namespace Store::Models {

// One item of the store, live: its price as a model (the key, the amount and the
// currency's configuration), its reward models in record order, and its record
// entry, which the remote defaults own for the whole run.
class StoreItemModel {
public:
    StoreItemModel(std::shared_ptr<Items::Currency::Models::CurrencyModel> price,
                   std::vector<std::shared_ptr<Rewards::Models::RewardModel>> rewards,
                   const Configs::StoreItemRemoteInfo& info)
        : currencyModel(std::move(price)), rewardModels(std::move(rewards)), remoteInfo(info) {}

    std::shared_ptr<Items::Currency::Models::CurrencyModel> currencyModel;
    std::vector<std::shared_ptr<Rewards::Models::RewardModel>> rewardModels;
    const Configs::StoreItemRemoteInfo& remoteInfo;
};

}  // namespace Store::Models
