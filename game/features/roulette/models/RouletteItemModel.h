#pragma once

#include <memory>
#include <utility>

#include "game/core/items/CurrencyModel.h"
#include "game/features/roulette/models/RouletteItemConfig.h"

namespace Roulette::Models {

// One slot's prize: an amount of one currency with its configuration. The currency
// model is null for a slot that has no prize (no currency of the record could be
// modelled): such a slot shows nothing and awards nothing.
class RouletteItemModel {
public:
    RouletteItemModel(std::shared_ptr<Items::Currency::Models::CurrencyModel> model,
                      std::shared_ptr<const RouletteItemConfig> itemConfig)
        : config(std::move(itemConfig)), currencyModel(std::move(model)) {}

    const std::shared_ptr<const RouletteItemConfig> config;
    const std::shared_ptr<Items::Currency::Models::CurrencyModel> currencyModel;
};

}  // namespace Roulette::Models
