/*
 * Changes a balance while remembering the amount before it, from which Delta() is derived.
 */
#include "game/core/items/CurrencyModel.h"

#include <utility>

namespace Items::Currency::Models {

CurrencyModel::CurrencyModel(Data::CurrencyData currencyData, Configs::CurrencyConfig currencyConfig)
    : ItemModel(std::move(currencyData), std::move(currencyConfig)) {}

void CurrencyModel::Add(float value) {
    // Saved before the sum: from 10, Add(5) leaves OldValue() at 10, Value() at 15 and Delta() at
    // 5.
    oldValue_ = data.value;
    data.value = oldValue_ + value;
}

void CurrencyModel::Remove(int value) {
    oldValue_ = data.value;
    data.value = oldValue_ - static_cast<float>(value);
}

std::shared_ptr<CurrencyModel> CurrencyModel::Copy() const {
    return std::make_shared<CurrencyModel>(data, config);
}

}  // namespace Items::Currency::Models
