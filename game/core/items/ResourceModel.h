#pragma once

#include <utility>

#include "game/core/items/CurrencyConfig.h"
#include "game/core/items/ItemModel.h"
#include "game/core/items/ResourceData.h"

namespace Items::Currency::Models {

// A live resource balance: its own copy of the amount and cap, and its display
// configuration. Nothing here keeps the amount within the cap; the wallet does.
class ResourceModel : public Items::Models::ItemModel<Data::ResourceData, Configs::CurrencyConfig> {
public:
    ResourceModel(Data::ResourceData resourceData, Configs::CurrencyConfig currencyConfig)
        : ItemModel(std::move(resourceData), std::move(currencyConfig)) {}
};

}  // namespace Items::Currency::Models
