#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/core/items/CurrencyModel.h"
#include "game/features/rewards/configs/RewardData.h"
#include "game/features/rewards/models/RewardModel.h"

namespace Rewards::Models {

// An amount of a currency to grant. `currencyModel` is a model of the reward's own
// amount (not the wallet's balance), with the currency's configuration.
class CurrencyRewardModel : public RewardModel {
public:
    CurrencyRewardModel(std::shared_ptr<Items::Currency::Models::CurrencyModel> amount,
                        Configs::CurrencyRewardData data)
        : currencyModel(std::move(amount)), currencyRewardData(std::move(data)) {}

    // The currency's icon.
    std::string Icon() const override;
    // The amount in the general number format: "2.5", "10".
    std::string Description() const override;

    std::shared_ptr<Items::Currency::Models::CurrencyModel> currencyModel;
    Configs::CurrencyRewardData currencyRewardData;
};

}  // namespace Rewards::Models
