#pragma once

#include <memory>
#include <utility>

#include "game/core/items/CurrencyModel.h"

namespace Roulette::Models {

// One entry of the wheel's currency strip: the wallet's model of one currency.
class RouletteCurrencyItemModel {
public:
    explicit RouletteCurrencyItemModel(std::shared_ptr<Items::Currency::Models::CurrencyModel> model)
        : currencyModel(std::move(model)) {}

    const std::shared_ptr<Items::Currency::Models::CurrencyModel> currencyModel;
};

}  // namespace Roulette::Models
